#pragma once

#include <cstdint>
#include <string_view>

namespace ot {

enum class TimeBase { Game, Real };

// The engine's clocks, in integer microseconds so that long runs never drift.
class Clock {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    // Fast enough for any slow-motion or fast-forward effect, small enough that a frame's game time
    // stays far inside the 64-bit range.
    static constexpr float kMaxTimeScale = 100.0f;
    // Far beyond any run, yet far enough from the integer limits that adding it to a time never overflows.
    static constexpr double kMaxSeconds = 1e9;
    // Cut to [-kMaxSeconds, kMaxSeconds]; not a number is 0.
    static std::int64_t toMicros(double seconds);
    // A delay or duration handed in from outside: cut to [0, kMaxSeconds], not a number 0, each cut
    // with a log line naming `what`.
    static std::int64_t durationMicros(double seconds, std::string_view what);
    static double toSeconds(std::int64_t micros) { return static_cast<double>(micros) / kMicrosPerSecond; }

    // Starts a frame: the time scale is read once here and holds for the whole frame.
    void advance(std::int64_t realDeltaMicros);
    // The next frame's length at a fixed rate, taken from the frame count rather than summed from a rounded
    // frame time: N frames at F per second always make N/F seconds, to the microsecond.
    std::int64_t fixedRateDeltaMicros(int framesPerSecond) const;

    std::int64_t realMicros() const { return realMicros_; }
    std::int64_t gameMicros() const { return gameMicros_; }
    std::int64_t now(TimeBase base) const { return base == TimeBase::Game ? gameMicros_ : realMicros_; }
    std::int64_t deltaMicros() const { return deltaMicros_; }
    std::int64_t unscaledDeltaMicros() const { return unscaledDeltaMicros_; }

    float time() const { return static_cast<float>(toSeconds(gameMicros_)); }
    float realtimeSinceStartup() const { return static_cast<float>(toSeconds(realMicros_)); }
    float deltaTime() const { return static_cast<float>(toSeconds(deltaMicros_)); }
    float unscaledDeltaTime() const { return static_cast<float>(toSeconds(unscaledDeltaMicros_)); }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // Takes effect at the start of the next frame; negative values are taken as 0, values above
    // kMaxTimeScale as kMaxTimeScale, and not a number leaves the scale as it is (each with a log line).
    void setTimeScale(float scale);

private:
    std::int64_t realMicros_ = 0;
    std::int64_t gameMicros_ = 0;
    std::int64_t deltaMicros_ = 0;
    std::int64_t unscaledDeltaMicros_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace ot
