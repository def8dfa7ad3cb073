#pragma once

namespace ot {
class Engine;
class GameObject;
}  // namespace ot

// The black "Loading..." cover a scene shows while the next one loads: a root, hidden until the
// scene's loading channels show it.
ot::GameObject& buildLoadingScreen(ot::Engine& engine);
