/*
 * Registers a collider with the physics world from awake to onDestroy and answers questions about
 * its state and shape. Being disabled does not unregister it here, so participates has to be asked
 * separately.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace ot {

bool Collider::participates() const { return enabled() && !marked() && gameObject().activeInHierarchy(); }

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object; a marked body is passed over and the walk
    // goes on upwards.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>(); body && !body->marked()) return body;
    }
    return nullptr;
}

Vector3 Collider::closestPoint(const Vector3& position) const {
    return worldShape().closestPoint(DVec3(position)).toVector3();
}

void Collider::awake() { engine().physics().addCollider(*this); }

void Collider::onDestroy() { engine().physics().removeCollider(*this); }

float Collider::maxAbsScale() const {
    const Vector3 s = transform().lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace ot
