/*
 * Turns a driven vehicle entering the trigger into an offer on the hub's panel; no money or
 * vehicle changes hands here.
 */
#include "game/gameplay/world/JunkYard.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/vehicle/Vehicle.h"

void JunkYard::registerMethods(ot::ClassInfo&) {}

void JunkYard::onTriggerEnter(ot::Collider& other) {
    ot::Vehicle* vehicle = other.gameObject().getComponent<ot::Vehicle>();
    if (!vehicle) {
        // The collider may sit on a part of the vehicle, such as a child object, so the object
        // holding its rigidbody is tried next.
        if (const ot::Rigidbody* body = other.attachedRigidbody()) vehicle = body->gameObject().getComponent<ot::Vehicle>();
    }
    if (!vehicle || !vehicle->driven()) return;
    if (GameController* hub = GameController::instance.get()) {
        hub->showSellAsJunkPanel(offer, &vehicle->gameObject());
    } else {
        ot::Log::warning(*this, "no GameController; the vehicle is not offered");
    }
}

void JunkYard::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(fmt::format("junk yard {}: buys a vehicle for {} $", gameObject().name(), offer));
}
