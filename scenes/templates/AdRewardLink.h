#pragma once

#include <string>

namespace ot {
class Engine;
class GameObject;
class Object;
}  // namespace ot

class GameEvent;
class GameEventListenerVornicEvent;

// The ad manager outlives the scene that wires it, so its reward event raises one shared channel, and
// each scene listens to that channel with a listener of its own that forwards the grant to the scene's
// reward handler while it is enabled: a grant reaches the handler of the scene loaded at the time.
inline const std::string kRewardVideoCompletedChannel = "RewardVideoCompleted";

GameEvent& rewardVideoCompletedChannel(ot::Engine& engine);

// A listener object in the scene being built, forwarding each grant to `handler.method`.
GameEventListenerVornicEvent& addRewardGrantListener(ot::Engine& engine, ot::Object& handler,
                                                     const std::string& method);
