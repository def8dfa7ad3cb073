#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace ot {

// How addForce reads its vector when bodies are simulated.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct AppliedForce {
    Vector3 force;
    ForceMode mode = ForceMode::Force;
};

// A body's motion state. The world has no dynamics of its own: bodies go where code puts their
// transforms, velocities are data that collisions report, and added forces are recorded for
// whoever asks. Physics::setSimulateBodies(true) turns on simple, deterministic motion for
// non-kinematic bodies (see Physics).
//
// A non-kinematic body makes its colliders report collisions with solid colliders; a kinematic
// one only with non-kinematic bodies. Every collider on this object and its children belongs to
// this body unless a nearer parent has its own.
class Rigidbody : public Component {
    OT_CLASS(Rigidbody, Component)

public:
    Rigidbody() = default;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second about world axes

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Every force added since creation or the last clear, oldest first.
    const std::vector<AppliedForce>& addedForces() const { return forces_; }
    void clearAddedForces();
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    bool participates() const { return isActiveAndEnabled(); }

protected:
    void awake() final;
    void onDestroy() final;

private:
    friend class Physics;
    // Forces added since the last physics step; the step marks them taken.
    std::span<const AppliedForce> takePendingForces();

    std::vector<AppliedForce> forces_;
    std::size_t taken_ = 0;
};

}  // namespace ot
