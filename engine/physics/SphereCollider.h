#pragma once

#include "engine/physics/Collider.h"

namespace ot {

// A ball around `center` (in the object's local space). The radius grows with the largest of
// the object's three scale factors, so the shape stays a ball under any scale.
class SphereCollider : public Collider {
    OT_CLASS(SphereCollider, Collider)

public:
    Vector3 center;
    float radius = 0.5f;

    WorldShape worldShape() const override;

protected:
    ShapeSettings shapeSettings() const override;
};

}  // namespace ot
