#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace ot {
class GameObject;
class Object;
}  // namespace ot

// The task system's reach into riding: whether the player rides, how the horse is moved without its
// controller fighting the move, and how a mount loses its rider before it is removed.
class TaskHorse {
public:
    // False when no riding bridge is in the scene.
    static bool playerRides();
    // Moves the horse in one step with its controller off and its fall reset on both sides. A horse
    // without an animal controller is not moved: one line, from `from`.
    static bool place(const ot::Object& from, ot::GameObject& horse, const ot::Vector3& position,
                      const ot::Quaternion& rotation);
    // Forces the mount's rider, when it has one, off at once.
    static void dismountRider(ot::GameObject& mount);
};
