#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ot {

enum class KeyCode { Escape, Return, Space, Tab, Backspace, L };

// Keys, named virtual buttons and axes. Presses and releases are queued and applied at the input
// step, so a press and a release within one frame still read as one press: down in that frame,
// up in the next.
class Input {
public:
    void pressKey(KeyCode key) { queue_.push_back({keyName(key), true}); }
    void releaseKey(KeyCode key) { queue_.push_back({keyName(key), false}); }
    // Down for one frame.
    void tapKey(KeyCode key);
    bool getKey(KeyCode key) const { return held_.count(keyName(key)) > 0; }
    bool getKeyDown(KeyCode key) const { return down_.count(keyName(key)) > 0; }
    bool getKeyUp(KeyCode key) const { return up_.count(keyName(key)) > 0; }

    void pressButton(const std::string& name) { queue_.push_back({"button:" + name, true}); }
    void releaseButton(const std::string& name) { queue_.push_back({"button:" + name, false}); }
    bool getButton(const std::string& name) const { return held_.count(buttonId(name)) > 0; }
    bool getButtonDown(const std::string& name) const { return down_.count(buttonId(name)) > 0; }
    bool getButtonUp(const std::string& name) const { return up_.count(buttonId(name)) > 0; }
    // Whether any key or button went down this frame: a free test before asking by name.
    bool anyDown() const { return !down_.empty(); }

    void setAxis(const std::string& name, float value) { axes_[name] = value; }
    float getAxis(const std::string& name) const;
    const std::map<std::string, float>& axes() const { return axes_; }

    static const char* keyName(KeyCode key);
    static bool parseKey(const std::string& name, KeyCode& out);

    // The input step of a frame.
    void beginFrame();

private:
    // The id a button is kept under, built in one reused buffer: controllers read buttons every
    // frame, and a steady frame allocates nothing.
    const std::string& buttonId(const std::string& name) const {
        lookup_.assign("button:");
        lookup_ += name;
        return lookup_;
    }

    struct Event {
        std::string id;
        bool press;
    };
    std::vector<Event> queue_;
    std::set<std::string> held_;
    std::set<std::string> down_;
    std::set<std::string> up_;
    std::set<std::string> releaseNextFrame_;
    std::map<std::string, float> axes_;
    mutable std::string lookup_;
};

}  // namespace ot
