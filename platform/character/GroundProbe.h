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
};

}  // namespace ot
