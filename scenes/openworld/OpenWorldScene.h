#pragma once

namespace ot {
class Engine;
}

constexpr int kOpenWorldSceneIndex = 1;

// The open town: the hub, the player's spawn point and characters, the loading screen and the
// settings panel, with the event channels the hub raises.
void buildOpenWorldScene(ot::Engine& engine);
void registerOpenWorldScene(ot::Engine& engine);
