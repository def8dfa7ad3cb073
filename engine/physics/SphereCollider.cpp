/*
 * Describes the ball as a point core at the transformed centre; a negative radius counts as its
 * absolute value.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace ot {

WorldShape SphereCollider::worldShape() const {
    return WorldShape::point(DVec3(transform().transformPoint(center)), std::fabs(radius) * maxAbsScale());
}

Collider::ShapeSettings SphereCollider::shapeSettings() const { return {{center.x, center.y, center.z, radius}}; }

}  // namespace ot
