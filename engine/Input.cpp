/*
 * Turns queued presses and releases into the held, down and up sets that the getters read for one
 * frame. Calls such as tapKey() only add to the queue, so nothing they do shows until the next
 * beginFrame().
 */
#include "engine/Input.h"

namespace ot {

void Input::tapKey(KeyCode key) {
    pressKey(key);
    releaseKey(key);
}

float Input::getAxis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

const char* Input::keyName(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return "escape";
        case KeyCode::Return:
            return "return";
        case KeyCode::Space:
            return "space";
        case KeyCode::Tab:
            return "tab";
        case KeyCode::Backspace:
            return "backspace";
        case KeyCode::L:
            return "l";
    }
    return "escape";
}

bool Input::parseKey(const std::string& name, KeyCode& out) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::Tab, KeyCode::Backspace, KeyCode::L}) {
        if (name == keyName(k)) {
            out = k;
            return true;
        }
    }
    return false;
}

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    // Lifts put off by the last frame come before the new events. A tap is down in frame 1, where
    // its release is put off, and up in frame 2.
    for (const std::string& id : releaseNextFrame_) {
        if (held_.erase(id)) up_.insert(id);
    }
    releaseNextFrame_.clear();
    const std::vector<Event> events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        if (e.press) {
            // A press of an id already held gives no second down; it still cancels a lift that was
            // put off.
            if (held_.insert(e.id).second) down_.insert(e.id);
            releaseNextFrame_.erase(e.id);
        } else if (down_.count(e.id)) {
            // Pressed in this same frame: it still reads as a press now and lifts next frame.
            releaseNextFrame_.insert(e.id);
        } else if (held_.erase(e.id)) {
            up_.insert(e.id);
        }
    }
}

}  // namespace ot
