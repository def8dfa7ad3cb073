#pragma once

#include "engine/physics/Collider.h"

namespace ot {

// A capsule around `center`: `height` from tip to tip along the local `direction` axis, caps of
// `radius`. The height scales with the object's scale along that axis, the radius with the
// larger of the other two; a height below twice the radius gives a ball.
class CapsuleCollider : public Collider {
    OT_CLASS(CapsuleCollider, Collider)

public:
    enum class Direction { X, Y, Z };

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;

    WorldShape worldShape() const override;

protected:
    ShapeSettings shapeSettings() const override;
};

}  // namespace ot
