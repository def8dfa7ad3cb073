/*
 * Builds the world capsule as a core segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace ot {

WorldShape CapsuleCollider::worldShape() const {
    const Vector3 s = transform().lossyScale();
    const float scale[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const int along = static_cast<int>(direction);
    // Adding 1 and 2 modulo 3 picks the other two axes: for Y (1) they are Z (2) and X (0).
    const double r = std::fabs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The cap is taken off the half height: height 2 and radius 0.5 at scale 1 leave 0.5.
    const double halfCore = std::max(std::fabs(height) * scale[along] * 0.5 - r, 0.0);
    const DVec3 c(transform().transformPoint(center));
    DVec3 axes[3];
    WorldShape::rotationAxes(transform().rotation(), axes);
    const DVec3& axis = axes[along];
    return WorldShape::segment(c - axis * halfCore, c + axis * halfCore, r);
}

Collider::ShapeSettings CapsuleCollider::shapeSettings() const {
    return {{center.x, center.y, center.z, radius, height, static_cast<float>(static_cast<int>(direction))}};
}

}  // namespace ot
