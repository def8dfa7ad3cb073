#pragma once

#include "engine/Vector3.h"

namespace ot {

class Physics;
class Transform;

// Where something standing on the world comes to rest: the top of the highest solid collider
// straight below `from` within `maxDistance`, never below `floor` (the level where no collider
// lies below). Colliders of `self` and its children are looked through, so a character, a
// dropped gun or a vehicle never stands on itself.
class GroundProbe {
public:
    static float below(const Physics& physics, const Transform& self, const Vector3& from, float maxDistance,
                       float floor);
    // Puts `self` at once where it comes to rest below it; it is never lifted.
    static void drop(const Physics& physics, Transform& self, float floor);
    // One frame of a fall under the physics' gravity, `speed` (downward, metres per second) carried
    // from frame to frame; true once `self` rests, and then `speed` is 0. It is never lifted.
    static bool fall(const Physics& physics, Transform& self, float floor, float dt, float& speed);
};

}  // namespace ot
