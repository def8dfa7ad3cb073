/*
 * Walks an object in a straight line, one step per update, while hasPath_ is set. setDestination
 * sets that flag, and resetPath or arrival clears it. destination_ keeps its last value after
 * that, so it is a goal only while the flag is set.
 */
#include "engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace ot {

namespace {
bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void NavigationAgent::registerMethods(ClassInfo& cls) { cls.method("resetPath", &NavigationAgent::resetPath); }

void NavigationAgent::setDestination(const Vector3& point) {
    if (!finite(point)) {
        Log::error(*this, "destination " + point.toString() + " is not a point; the path is kept");
        return;
    }
    destination_ = point;
    hasPath_ = true;
}

void NavigationAgent::resetPath() {
    hasPath_ = false;
    velocity_ = Vector3::zero();
}

float NavigationAgent::remainingDistance() const {
    return hasPath_ ? Vector3::distance(transform().position(), destination_) : 0.0f;
}

void NavigationAgent::update() {
    velocity_ = Vector3::zero();
    if (!hasPath_) return;
    Transform& t = transform();
    const Vector3 from = t.position();
    const Vector3 toGoal = destination_ - from;
    const float distance = toGoal.magnitude();
    const float stopAt = std::max(stoppingDistance, 0.0f);
    if (distance <= stopAt) {
        hasPath_ = false;
        return;
    }
    const float dt = engine().clock().deltaTime();
    // The negated comparisons also stop on a NaN, and a positive dt is needed for the division by
    // it below.
    if (isStopped || !(speed > 0.0f) || !(dt > 0.0f)) return;
    // With 1 left to go, a stop at 0.4, speed 3.5 and dt 0.2, the step is 0.6 rather than 0.7, and
    // the velocity comes out as 3.
    const float step = std::min(speed * dt, distance - stopAt);
    const Vector3 direction = toGoal / distance;
    t.setPosition(from + direction * step);
    velocity_ = direction * (step / dt);
    if (updateRotation) {
        const Vector3 flat{direction.x, 0.0f, direction.z};
        // Movement straight up or down has no heading along the ground, so the object keeps its
        // rotation.
        if (flat.magnitude() > 1e-4f) t.setRotation(Quaternion::lookRotation(flat));
    }
    if (distance - step <= stopAt) hasPath_ = false;
}

}  // namespace ot
