#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace ot {

// Moves its object toward a destination at `speed`, in a straight line: there is no navigation mesh,
// so nothing is walked around. Its per-frame step moves by speed x the frame's game time, never past
// the point `stoppingDistance` short of the destination, and turns the object to face its way along
// the ground when `updateRotation` is on.
//
// Switched off (setEnabled(false)), stopped (`isStopped`) or on an inactive object it keeps its
// destination and stands; switched on again it goes on from where it stands. Arriving ends the path.
class NavigationAgent : public Component {
    OT_CLASS(NavigationAgent, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr float kDefaultSpeed = 3.5f;

    float speed = kDefaultSpeed;  // metres per second; 0 or less stands
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    bool updateRotation = true;

    // A destination that is not a finite point is refused with a log line; the path is kept.
    void setDestination(const Vector3& point);
    // Forgets the destination: nothing to walk to.
    void resetPath();
    bool hasPath() const { return hasPath_; }
    const Vector3& destination() const { return destination_; }
    // Straight-line distance to the destination while there is a path, else 0.
    float remainingDistance() const;
    // The last frame's movement per second (zero when it stood).
    const Vector3& velocity() const { return velocity_; }

protected:
    void update() override;

private:
    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
};

}  // namespace ot
