/*
 * Keeps one gun in hand and switches its scope view as aiming starts and stops. Each update
 * compares isAiming with wasAiming_, the answer of the update before, and calls the gun only on a
 * change. setCurrentWeapon clears that memory, so with the aim button still held the next update
 * turns the new gun's view on.
 */
#include "platform/character/ShooterManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/input/VirtualInput.h"

namespace ot {

void ShooterManager::registerMethods(ClassInfo& cls) {
    // One name holds one method: the flip goes by its own name.
    cls.method("setAlwaysAiming", static_cast<void (ShooterManager::*)(bool)>(&ShooterManager::setAlwaysAiming));
    cls.method("switchAlwaysAiming", static_cast<void (ShooterManager::*)()>(&ShooterManager::setAlwaysAiming));
    cls.method("putAwayWeapon", &ShooterManager::putAwayWeapon);
}

void ShooterManager::setCurrentWeapon(Ref<ShooterWeapon> weapon) {
    ShooterWeapon* next = weapon.get();
    ShooterWeapon* held = currentWeapon_.get();
    // Without this return, setting the gun already in hand would destroy it and then go on using
    // it.
    if (next == held) return;
    if (held) {
        if (wasAiming_) held->disableScopeView();
        engine().destroy(&held->gameObject());
    }
    wasAiming_ = false;
    currentWeapon_ = weapon;
    if (!next) return;
    GameObject* hand = weaponHolder.get();
    Transform& parent = hand ? hand->transform() : transform();
    Transform& gun = next->transform();
    gun.setParent(&parent, false);
    gun.setLocalPosition(Vector3::zero());
    gun.setLocalRotation(Quaternion::identity());
    // A gun may arrive with its view on, and update would leave it so until aiming had started and
    // ended; it starts switched off instead.
    next->disableScopeView();
}

void ShooterManager::putAwayWeapon() { setCurrentWeapon(Ref<ShooterWeapon>()); }

void ShooterManager::setAlwaysAiming() { alwaysAiming_ = !alwaysAiming_; }

void ShooterManager::setAlwaysAiming(bool value) { alwaysAiming_ = value; }

bool ShooterManager::isAiming() const {
    if (currentWeapon_.empty()) return false;
    if (alwaysAiming_) return true;
    // An empty button name is not looked up, so aiming then depends on always-aiming alone.
    return !aimButton.empty() && input().getButton(aimButton);
}

VirtualInput& ShooterManager::input() const {
    if (!input_) input_ = VirtualInput::of(engine());
    return *input_;
}

void ShooterManager::update() {
    ShooterWeapon* gun = currentWeapon_.get();
    const bool aiming = isAiming();
    if (gun && aiming != wasAiming_) {
        if (aiming) {
            gun->enableScopeView();
        } else {
            gun->disableScopeView();
        }
    }
    wasAiming_ = aiming;
}

void ShooterManager::describeScreen(std::vector<std::string>& lines) const {
    const ShooterWeapon* gun = currentWeapon_.get();
    if (!gun) return;
    std::string line = "gun in hand: " + gun->displayName();
    if (isAiming()) line += " (aiming)";
    lines.push_back(line);
}

}  // namespace ot
