#pragma once

#include "platform/vehicle/Vehicle.h"

namespace ot {

class Rigidbody;

// The bike: throttle on "VerticalBike". It stands still while its rigid body (on its own object)
// is kinematic, which is how the bike stop holds it.
class BikeController : public Vehicle {
    OT_CLASS(BikeController, Vehicle)

public:
    Rigidbody* body() const;

protected:
    float throttle(const VirtualInput& input) const override;
    bool canMove() const override;
    const char* kind() const override { return "bike"; }
};

}  // namespace ot
