#pragma once

#include <string>

namespace ot {
class Engine;
class GameObject;
struct Vector3;
}  // namespace ot

// An empty marker under `parent` at `at`, turned `heading` degrees about the vertical: where a
// controller puts the player, a horse or an opponent.
ot::GameObject& placedObject(ot::Engine& engine, const std::string& name, ot::GameObject& parent, const ot::Vector3& at,
                             float heading);
