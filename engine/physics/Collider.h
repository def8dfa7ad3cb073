#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace ot {

class Rigidbody;

// Base of the shapes the physics step and the queries test. A collider takes part while it is
// enabled and its object is active and not marked; its world shape follows the object's
// transform at the moment it is read.
//
// Pairs of colliders on one body never touch: the body is the attached rigid body when there
// is one, else the collider's own object.
class Collider : public Component {
    OT_CLASS(Collider, Component)

public:
    Collider() = default;

    // A trigger reports overlaps and never blocks; casts and overlaps may leave triggers out.
    bool isTrigger = false;

    virtual WorldShape worldShape() const = 0;
    bool participates() const;
    // The rigid body on this object or the nearest parent that has one, or none.
    Rigidbody* attachedRigidbody() const;
    // The nearest point of the shape to `position`; `position` itself when it lies inside.
    Vector3 closestPoint(const Vector3& position) const;

protected:
    friend class Physics;
    // The collider's own settings its world shape is made from; compared bit for bit, they tell
    // when a kept world shape must be made again.
    struct ShapeSettings {
        float values[8] = {};
    };
    virtual ShapeSettings shapeSettings() const = 0;

    void awake() final;
    void onDestroy() final;
    // The largest of the three scale factors, for shapes that stay round under any scale.
    float maxAbsScale() const;
};

}  // namespace ot
