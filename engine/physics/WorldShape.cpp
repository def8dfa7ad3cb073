/*
 * Builds world-space shapes as a core (point, segment or box) and answers geometric queries on
 * them. support, centre and closestPointOnCore look at the core alone, so their callers must
 * account for the radius, while closestPoint includes it. A point or box stores its centre in both
 * a and b, which lets bounds and translated treat the ends alike.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace ot {

WorldShape WorldShape::point(const DVec3& p, double radius) {
    WorldShape s;
    s.kind = Kind::Point;
    s.a = s.b = p;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::segment(const DVec3& p0, const DVec3& p1, double radius) {
    WorldShape s;
    s.kind = Kind::Segment;
    s.a = p0;
    s.b = p1;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::box(const DVec3& centre, const Quaternion& rotation, const DVec3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    rotationAxes(rotation, s.axes);
    s.half = halfExtents;
    return s;
}

// Normalises first, so a quaternion of another length still gives unit axes; one near zero or with
// a NaN counts as no rotation. A quarter turn about y (y = w = 0.7071) sends the first axis to (0,
// 0, -1).
void WorldShape::rotationAxes(const Quaternion& rotation, DVec3 (&axes)[3]) {
    double x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const double norm = std::sqrt(x * x + y * y + z * z + w * w);
    if (norm > 1e-12) {
        x /= norm;
        y /= norm;
        z /= norm;
        w /= norm;
    } else {
        x = y = z = 0.0;
        w = 1.0;
    }
    axes[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    axes[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    axes[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
}

DVec3 WorldShape::support(const DVec3& d) const {
    switch (kind) {
        case Kind::Point:
            return a;
        case Kind::Segment:
            return DVec3::dot(b - a, d) > 0.0 ? b : a;
        case Kind::Box: {
            DVec3 p = a;
            // Picks the corner by choosing a side on each axis; a direction square to an axis
            // takes the positive side.
            for (int i = 0; i < 3; ++i) p += axes[i] * (DVec3::dot(axes[i], d) >= 0.0 ? half[i] : -half[i]);
            return p;
        }
    }
    return a;
}

DVec3 WorldShape::centre() const { return kind == Kind::Segment ? (a + b) * 0.5 : a; }

Aabb WorldShape::bounds() const {
    if (kind != Kind::Box) {
        const DVec3 r{radius, radius, radius};
        return {DVec3::min(a, b) - r, DVec3::max(a, b) + r};
    }
    DVec3 extent;
    for (int k = 0; k < 3; ++k) {
        // Sums each axis's reach along world axis k. A box with half extents of 1, turned 45
        // degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) extent[k] += std::fabs(axes[i][k]) * half[i];
    }
    return {a - extent, a + extent};
}

WorldShape WorldShape::translated(const DVec3& offset) const {
    WorldShape s = *this;
    s.a = a + offset;
    s.b = b + offset;
    return s;
}

DVec3 WorldShape::closestPointOnCore(const DVec3& p) const {
    switch (kind) {
        case Kind::Point:
            return a;
        case Kind::Segment: {
            const DVec3 ab = b - a;
            const double len2 = ab.lengthSq();
            // A segment of no length would otherwise divide by zero.
            if (len2 <= 0.0) return a;
            return a + ab * std::clamp(DVec3::dot(p - a, ab) / len2, 0.0, 1.0);
        }
        case Kind::Box: {
            DVec3 q = a;
            for (int i = 0; i < 3; ++i) q += axes[i] * std::clamp(DVec3::dot(p - a, axes[i]), -half[i], half[i]);
            return q;
        }
    }
    return a;
}

DVec3 WorldShape::closestPoint(const DVec3& p) const {
    const DVec3 q = closestPointOnCore(p);
    const DVec3 out = p - q;
    const double d = out.length();
    // A point within the radius is its own answer. For one outside, with the core at the origin,
    // radius 1 and p = (4, 0, 0), the offset is scaled by 1 / 4 to give (1, 0, 0).
    if (d <= radius) return p;
    return q + out * (radius / d);
}

}  // namespace ot
