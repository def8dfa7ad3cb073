/*
 * Returns a function that, given an engine, creates the gun object with its weapon, trigger and
 * pickup components. The aim canvas and the optional camera become child objects, and the weapon
 * keeps pointers to them.
 */
#include "scenes/templates/WeaponTemplates.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/character/WeaponPickup.h"

namespace {

// Wide enough that walking past the gun, not only onto it, picks it up.
constexpr float kPickupRadius = 1.0f;

}  // namespace

ot::Template gunPickupTemplate(std::string name, bool scoped) {
    // The function owns its copy of the name, so it can run after this call has returned, and more
    // than once.
    return [name = std::move(name), scoped](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& gun = engine.createObject(name);
        auto& weapon = gun.addComponent<ot::ShooterWeapon>();
        auto& trigger = gun.addComponent<ot::SphereCollider>();
        trigger.radius = kPickupRadius;
        trigger.isTrigger = true;
        gun.addComponent<ot::WeaponPickup>();

        ot::GameObject& aim = engine.createObject("AimCanvas", &gun);
        aim.addComponent<ot::Canvas>();
        // Here the whole object is switched off, while the camera below has just its component
        // disabled.
        aim.setActive(false);
        weapon.aimCanvas = &aim;
        if (scoped) {
            auto& scope = engine.createObject("ScopeCamera", &gun).addComponent<ot::Camera>();
            scope.setEnabled(false);
            weapon.scopeCamera = &scope;
        }
        return gun;
    };
}
