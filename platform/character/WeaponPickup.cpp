/*
 * Hands a gun to the first character that touches the pickup. start may lower the object to the
 * ground; onTriggerEnter looks for the toucher's ShooterManager, passes it the gun and raises
 * onPickedUp. Once taken_ is set, further touches are ignored and the pickup no longer describes
 * itself.
 */
#include "platform/character/WeaponPickup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "platform/character/GroundProbe.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"

namespace ot {

ShooterWeapon* WeaponPickup::gun() const {
    if (ShooterWeapon* set = weapon.get()) return set;
    return gameObject().getComponentInChildren<ShooterWeapon>(true);
}

void WeaponPickup::start() {
    if (dropToGround) GroundProbe::drop(engine().physics(), transform(), groundLevel);
}

void WeaponPickup::onTriggerEnter(Collider& other) {
    if (taken_) return;
    GameObject& toucher = other.gameObject();
    ShooterManager* shooter = toucher.getComponentInParent<ShooterManager>();
    if (!shooter) return;
    ShooterWeapon* handed = gun();
    if (!handed) {
        // Warns once only; taken_ stays false, so a later touch succeeds if a gun is there by
        // then.
        if (!reportedNoGun_) Log::warning(*this, "no gun on " + name() + "; nothing picked up");
        reportedNoGun_ = true;
        return;
    }
    taken_ = true;
    // Done before the hand-over: setCurrentWeapon moves the gun under the hand, and colliders that
    // left with it would not be found here.
    for (Collider* own : gameObject().getComponentsInChildren<Collider>(true)) own->setEnabled(false);
    shooter->setCurrentWeapon(Ref<ShooterWeapon>(handed));
    onPickedUp.invoke(Ref<GameObject>(shooter->gameObject()));
}

void WeaponPickup::describeScreen(std::vector<std::string>& lines) const {
    if (taken_) return;
    const ShooterWeapon* handed = gun();
    const Vector3 at = transform().position();
    lines.push_back(fmt::format("gun to pick up: {} at ({:.1f}, {:.1f}, {:.1f})",
                                handed ? handed->displayName() : name(), at.x, at.y, at.z));
}

}  // namespace ot
