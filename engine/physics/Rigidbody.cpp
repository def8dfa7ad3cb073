/*
 * Keeps added forces in one growing list, with taken_ marking how many a physics step has already
 * been handed, and registers the body with the physics world from awake until onDestroy.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace ot {

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (!(mass > 0.0f) && (mode == ForceMode::Force || mode == ForceMode::Impulse)) {
        Log::warning("Rigidbody on " + name() + " has no positive mass; its forces move it as if it weighed 1");
    }
    forces_.push_back({force, mode});
}

// Both are reset together: a taken_ beyond the end of the emptied list would make the next subspan
// invalid.
void Rigidbody::clearAddedForces() {
    forces_.clear();
    taken_ = 0;
}

void Rigidbody::movePosition(const Vector3& position) { transform().setPosition(position); }

void Rigidbody::moveRotation(const Quaternion& rotation) { transform().setRotation(rotation); }

// With five forces and taken_ at 3, this returns the last two and sets taken_ to 5. The span
// points into forces_, so adding or clearing forces while it is in use can leave it dangling.
std::span<const AppliedForce> Rigidbody::takePendingForces() {
    const std::span<const AppliedForce> pending = std::span<const AppliedForce>(forces_).subspan(taken_);
    taken_ = forces_.size();
    return pending;
}

void Rigidbody::awake() { engine().physics().addBody(*this); }

void Rigidbody::onDestroy() { engine().physics().removeBody(*this); }

}  // namespace ot
