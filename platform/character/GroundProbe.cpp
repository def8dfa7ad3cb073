#include "platform/character/GroundProbe.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace ot {

float GroundProbe::below(const Physics& physics, const Transform& self, const Vector3& from, float maxDistance,
                         float floor) {
    // A ray starting inside one of the own colliders does not report it; only a collider of the
    // own children can stand in the way, and then the full list is read. Triggers are no floor.
    RaycastHit hit;
    if (!physics.raycast(from, Vector3::down(), maxDistance, hit, Physics::kAllLayers, false)) return floor;
    auto own = [&self](const RaycastHit& h) {
        const GameObject* other = h.gameObject();
        return !other || other->transform().isChildOf(self);
    };
    if (!own(hit)) return std::max(hit.point.y, floor);
    for (const RaycastHit& h : physics.raycastAll(from, Vector3::down(), maxDistance, Physics::kAllLayers, false)) {
        if (!own(h)) return std::max(h.point.y, floor);
    }
    return floor;
}

void GroundProbe::drop(const Physics& physics, Transform& self, float floor) {
    const Vector3 at = self.position();
    const float rest = below(physics, self, at, Physics::kInfinity, floor);
    if (rest < at.y) self.setPosition({at.x, rest, at.z});
}

bool GroundProbe::fall(const Physics& physics, Transform& self, float floor, float dt, float& speed) {
    const Vector3 at = self.position();
    const float rest = below(physics, self, at, Physics::kInfinity, floor);
    if (rest >= at.y) {
        speed = 0.0f;
        return true;
    }
    speed += std::max(0.0f, -physics.gravity().y) * dt;
    const float y = at.y - speed * dt;
    if (y > rest) {
        self.setPosition({at.x, y, at.z});
        return false;
    }
    self.setPosition({at.x, rest, at.z});
    speed = 0.0f;
    return true;
}

}  // namespace ot
