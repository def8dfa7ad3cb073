#pragma once

#include "engine/physics/Collider.h"

namespace ot {

// A box of `size` around `center`, turned with the object. Each side is scaled by the object's
// scale along that side; a parent scaled unevenly under a turned child is read as if the two
// lined up (the shear such a pair makes is left out).
class BoxCollider : public Collider {
    OT_CLASS(BoxCollider, Collider)

public:
    Vector3 center;
    Vector3 size = Vector3::one();

    WorldShape worldShape() const override;

protected:
    ShapeSettings shapeSettings() const override;
};

}  // namespace ot
