#pragma once

#include <string>

namespace ot {
class Engine;
class GameObject;
}  // namespace ot

class GameEvent;
class GameEventListenerVornicEvent;

// The event channels scenes share by name, and the listeners a scene builder hangs on them.
class SceneChannels {
public:
    // The channel of that name, created on first use; it lives for the whole run.
    static GameEvent& channel(ot::Engine& engine, const std::string& name);
    // A listener on `object` that hears `channel`; the caller wires what it invokes.
    static GameEventListenerVornicEvent& listen(ot::GameObject& object, GameEvent& channel);
    // Two listeners on `listeners`: `show` switches `shown` on, `hide` switches it off.
    static void showHide(ot::GameObject& listeners, ot::GameObject& shown, GameEvent& show, GameEvent& hide);
};
