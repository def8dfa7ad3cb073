#pragma once

namespace ot {

// The device screen's settings the game changes.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // Seconds of no touch before the screen dims, or kNeverSleep, or kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    // Any other value below 1 is logged and ignored.
    void setSleepTimeout(int value);
    bool neverSleeps() const { return sleepTimeout_ == kNeverSleep; }

private:
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace ot
