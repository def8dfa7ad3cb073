/*
 * Makes the world box from the scaled half sides, the transformed centre and the object's
 * rotation.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace ot {

WorldShape BoxCollider::worldShape() const {
    const Vector3 s = Vector3::scale(size, transform().lossyScale());
    // A negative size or scale still gives a half side of zero or more: 2 at scale -3 gives 3.
    const DVec3 half{std::fabs(s.x) * 0.5, std::fabs(s.y) * 0.5, std::fabs(s.z) * 0.5};
    return WorldShape::box(DVec3(transform().transformPoint(center)), transform().rotation(), half);
}

Collider::ShapeSettings BoxCollider::shapeSettings() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z}};
}

}  // namespace ot
