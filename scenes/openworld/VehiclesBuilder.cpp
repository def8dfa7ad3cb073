/*
 * Fills the hub's three lists with templates that build a car, bike or gun when run; nothing is
 * placed in the world here. A template keeps its index in the phone's list, which gives the object
 * its order name, and the vehicles also keep references to the on-screen controls. Those
 * references are resolved when a vehicle is built, so controls that have gone by then mean a
 * warning and a vehicle without wiring.
 */
#include "scenes/openworld/VehiclesBuilder.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/vehicle/BikeController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/openworld/PhoneShopItems.h"
#include "scenes/templates/WeaponTemplates.h"

namespace {

constexpr float kCarSpeed = 14.0f;
constexpr float kBikeSpeed = 18.0f;

// The controls that a vehicle reports to, held until they are gone.
struct VehicleLinks {
    // Both may be empty. Without controls a vehicle is left unwired; without vehicleControls it
    // loses just the switching of the driving buttons.
    ot::Ref<UIManager> controls;
    ot::Ref<ot::GameObject> vehicleControls;
};

// Entering and exiting mirror each other for the vehicle flag and the driving buttons. The enter
// button is hidden on entry but not shown again on exit; that is left to onDriverInReach.
void wireToControls(ot::Vehicle& vehicle, const VehicleLinks& links, bool bike) {
    UIManager* controls = links.controls.get();
    if (!controls) {
        ot::Log::warning("VehiclesBuilder: no UIManager; " + vehicle.gameObject().name() + " reports to nobody");
        return;
    }
    vehicle.onDriverInReach.wire(*controls, "showHideEnterVehicleButton");
    vehicle.onEntered.wire(*controls, "setIsONVehicle", true);
    vehicle.onEntered.wire(*controls, "showHideEnterVehicleButton", false);
    // A car must not set this, since the controls would then hold a bike body that is not a
    // bike's.
    if (bike) vehicle.onEntered.wire(*controls, "setCurrentBikeRigidBody");
    vehicle.onExited.wire(*controls, "setIsONVehicle", false);
    if (ot::GameObject* buttons = links.vehicleControls.get()) {
        vehicle.onEntered.wire(*buttons, "setActive", true);
        vehicle.onExited.wire(*buttons, "setActive", false);
    }
}

ot::Template car(std::size_t index, VehicleLinks links) {
    // Captured by value, since the template outlives both the loop index and the links of
    // buildVehicleTemplates.
    return [index, links](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& object = engine.createObject(phoneOrderName("Car", index));
        // A body of its own, as the bike's: without one the car's solid collider touched nothing
        // solid, such as the river.
        object.addComponent<ot::Rigidbody>();
        object.addComponent<ot::BoxCollider>();
        auto& vehicle = object.addComponent<ot::CarController>();
        vehicle.speed = kCarSpeed;
        wireToControls(vehicle, links, false);
        return object;
    };
}

ot::Template bike(std::size_t index, VehicleLinks links) {
    return [index, links](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& object = engine.createObject(phoneOrderName("Bike", index));
        object.addComponent<ot::Rigidbody>();
        object.addComponent<ot::BoxCollider>();
        auto& vehicle = object.addComponent<ot::BikeController>();
        vehicle.speed = kBikeSpeed;
        wireToControls(vehicle, links, true);
        return object;
    };
}

// The sniper rifle, last of the list, carries the scope.
ot::Template gun(std::size_t index) {
    // The second argument is true for the last entry alone: in a list of five, index 4 gives 4 + 1
    // == 5. A gun added after the rifle would take the scope from it.
    const ot::Template pickup = gunPickupTemplate(phoneOrderName("Gun", index), index + 1 == kPhoneGuns.size());
    return [index, pickup](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& object = pickup(engine);
        // The name comes from the phone's list, so the weapon carries the same name as the item in
        // the shop.
        if (auto* weapon = object.getComponent<ot::ShooterWeapon>()) weapon->weaponName = kPhoneGuns[index].name;
        return object;
    };
}

// The HUD's buttons shown while driving, next to the enter button.
ot::GameObject* vehicleButtons(UIManager* controls) {
    // Walks from the enter button up to its row and down to VehicleControls. A missing link at any
    // step gives null, and vehicles are then built without button switching.
    ot::GameObject* enter = controls ? controls->EnterVehicleButton.get() : nullptr;
    ot::Transform* row = enter ? enter->transform().parent() : nullptr;
    ot::Transform* found = row ? row->find("VehicleControls") : nullptr;
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void buildVehicleTemplates(ot::Engine&, GameController& hub, UIManager* controls) {
    const VehicleLinks links{controls, vehicleButtons(controls)};
    // Emptied first, so that index i in a list stays item i of the shop even if the lists held
    // something before.
    hub.cars.clear();
    hub.bikes.clear();
    hub.Guns.clear();
    for (std::size_t i = 0; i < kPhoneCars.size(); ++i) hub.cars.push_back(car(i, links));
    for (std::size_t i = 0; i < kPhoneBikes.size(); ++i) hub.bikes.push_back(bike(i, links));
    for (std::size_t i = 0; i < kPhoneGuns.size(); ++i) hub.Guns.push_back(gun(i));
}
