/*
 * Reads the bike's throttle and tells whether its body leaves it free to move.
 */
#include "platform/vehicle/BikeController.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "platform/input/VirtualInput.h"

namespace ot {

Rigidbody* BikeController::body() const { return getComponent<Rigidbody>(); }

float BikeController::throttle(const VirtualInput& input) const { return input.getAxis(VirtualInput::kVerticalBike); }

bool BikeController::canMove() const {
    const Rigidbody* rb = body();
    // A bike without a rigidbody counts as movable; a kinematic one does not.
    return !rb || !rb->isKinematic;
}

}  // namespace ot
