#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"

namespace ot {

// Where a ray or a swept shape first touched a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;          // on the collider's surface
    Vector3 normal;         // the surface normal there, facing the caster
    float distance = 0.0f;  // travel along the cast direction

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace ot
