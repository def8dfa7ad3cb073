#pragma once

#include "platform/vehicle/Vehicle.h"

namespace ot {

// The car: throttle on "Vertical".
class CarController : public Vehicle {
    OT_CLASS(CarController, Vehicle)

protected:
    const char* kind() const override { return "car"; }
};

}  // namespace ot
