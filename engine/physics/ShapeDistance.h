#pragma once

#include "engine/physics/DVec3.h"
#include "engine/physics/WorldShape.h"

namespace ot {

// Distance between the cores of two shapes. Every core is a polytope (a point, a segment or a
// box), so the search ends exactly after a few steps; the radii are taken off by the callers.
class ShapeDistance {
public:
    struct Result {
        double distance = 0.0;  // 0 when the cores touch or overlap
        DVec3 onA;              // nearest core points; equal when the distance is 0
        DVec3 onB;
    };

    static Result between(const WorldShape& a, const WorldShape& b);
    // Distance between the full shapes: negative or zero when they touch or overlap.
    static double gap(const WorldShape& a, const WorldShape& b);
};

}  // namespace ot
