#pragma once

#include "engine/Quaternion.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/DVec3.h"

namespace ot {

// A convex shape in world space: a core (a point, a segment or a box) grown by a radius.
// A sphere is a point core, a capsule a segment core, a box a box core with radius 0; every
// distance, overlap and cast works on this one form.
struct WorldShape {
    enum class Kind { Point, Segment, Box };

    Kind kind = Kind::Point;
    DVec3 a;                                            // point; segment start; box centre
    DVec3 b;                                            // segment end
    DVec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box axes, unit length
    DVec3 half;                                         // box half extents along its axes
    double radius = 0.0;

    static WorldShape point(const DVec3& p, double radius);
    static WorldShape segment(const DVec3& p0, const DVec3& p1, double radius);
    static WorldShape box(const DVec3& centre, const Quaternion& rotation, const DVec3& halfExtents);
    // The rotation's images of the x, y and z axes (read straight off the rotation, which is
    // much cheaper than turning three vectors).
    static void rotationAxes(const Quaternion& rotation, DVec3 (&axes)[3]);

    // The core's farthest point along `direction` (the radius is left out).
    DVec3 support(const DVec3& direction) const;
    DVec3 centre() const;
    Aabb bounds() const;
    WorldShape translated(const DVec3& offset) const;
    // The nearest point of the full shape; `p` itself when it lies inside.
    DVec3 closestPoint(const DVec3& p) const;
    // The nearest point of the core (the radius left out).
    DVec3 closestPointOnCore(const DVec3& p) const;
};

}  // namespace ot
