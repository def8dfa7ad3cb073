/*
 * While locked, turns the body first and then aims the gun in hand.
 */
#include "platform/character/ShooterLockOn.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"

namespace ot {

void ShooterLockOn::whileLocked(GameObject& target) {
    // Comes first because turning the character also turns a gun parented under it, which would
    // spoil an aim already set.
    MeleeLockOn::whileLocked(target);
    const ShooterManager* shooter = getComponent<ShooterManager>();
    if (!shooter) return;
    if (ShooterWeapon* gun = shooter->currentWeapon().get()) {
        gun->aimAt(target.transform().position() + Vector3::up() * sightHeight);
    }
}

}  // namespace ot
