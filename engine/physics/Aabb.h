#pragma once

#include "engine/physics/DVec3.h"

namespace ot {

// World-aligned bounds, the cheap first test before the exact shape test.
struct Aabb {
    DVec3 min;
    DVec3 max;

    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Aabb merged(const Aabb& o) const { return {DVec3::min(min, o.min), DVec3::max(max, o.max)}; }
};

}  // namespace ot
