#include "engine/physics/ShapeCast.h"

#include <algorithm>

#include "engine/physics/ShapeDistance.h"

namespace ot {

namespace {
constexpr int kMaxSteps = 64;
// Steps aim to stop this far short of contact, so the nearest points stay apart and give a normal.
constexpr double kContactGap = 1e-6;
constexpr double kMinApproach = 1e-12;
}  // namespace

std::optional<ShapeCast::Hit> ShapeCast::sweep(const WorldShape& moving, const DVec3& direction, double maxDistance,
                                               const WorldShape& target) {
    const double radii = moving.radius + target.radius;
    double travelled = -kStartTolerance;
    std::optional<Hit> previous;
    for (int step = 0; step < kMaxSteps; ++step) {
        const ShapeDistance::Result near = ShapeDistance::between(moving.translated(direction * travelled), target);
        const double gap = near.distance - radii;
        if (gap <= 0.0) {
            // Started inside; or rounding let a step land on the surface, where the last step's view holds.
            if (!previous) return std::nullopt;
            previous->distance = std::max(travelled, 0.0);
            return previous->distance <= maxDistance ? previous : std::nullopt;
        }
        const DVec3 normal = (near.onA - near.onB) / near.distance;
        const double approach = -DVec3::dot(direction, normal);
        Hit hit{travelled, near.onB + normal * target.radius, normal};
        if (gap <= kContactGap) {
            if (approach > kMinApproach) hit.distance += gap / approach;
            hit.distance = std::max(hit.distance, 0.0);
            if (hit.distance > maxDistance) return std::nullopt;
            return hit;
        }
        if (approach <= kMinApproach) return std::nullopt;
        previous = hit;
        travelled += (gap - 0.5 * kContactGap) / approach;
        if (travelled > maxDistance) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ot
