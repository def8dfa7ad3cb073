#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace ot {

// What one side of a collision learns about the other.
struct Collision {
    Ref<Collider> collider;      // the other side's collider
    Ref<GameObject> gameObject;  // the other collider's object
    Ref<Rigidbody> rigidbody;    // the other side's body; empty when it has none
    // The other body's velocity as seen from this one (a side without a body stands still).
    Vector3 relativeVelocity;
    // Midway between the two shapes' nearest points to each other's centre: the touching spot
    // for rounded shapes, an estimate inside the overlap for deep box contacts.
    Vector3 contactPoint;
};

}  // namespace ot
