#pragma once

#include <optional>

#include "engine/physics/DVec3.h"
#include "engine/physics/WorldShape.h"

namespace ot {

// Sweeps a shape along a straight line against one target shape.
//
// The gap between two convex shapes shrinks as a convex function of the distance travelled, so
// Newton steps on it approach the first contact from the near side and never step through the
// target. A flat face is reached in one step, a rounded one in a few. A sweep that starts
// inside the target (deeper than kStartTolerance) reports nothing; one that starts touching it
// and moves into it reports a hit at distance 0.
class ShapeCast {
public:
    struct Hit {
        double distance = 0.0;  // travel until first contact
        DVec3 point;            // contact point on the target's surface
        DVec3 normal;           // target's surface normal there, pointing at the swept shape
    };

    static constexpr double kStartTolerance = 1e-4;

    // `direction` must have unit length.
    static std::optional<Hit> sweep(const WorldShape& moving, const DVec3& direction, double maxDistance,
                                    const WorldShape& target);
};

}  // namespace ot
