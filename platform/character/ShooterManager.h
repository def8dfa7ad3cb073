#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {

class GameObject;
class VirtualInput;
class ShooterWeapon;

// The character's gun handling: the gun in hand (the current weapon) and aiming.
//
// A new current weapon is put in the hand (`weaponHolder`, or the character's own object when
// unset) at the hand's origin and orientation; the gun held before is destroyed, since a
// character carries one gun. Aiming holds while a gun is in hand and either always-aiming is on or
// the aim button is held; the gun's scope view comes on when aiming starts and goes off when it
// ends, so a scene that switches the view off meanwhile (`disableScopeView`) is not overruled.
class ShooterManager : public Component, public Inspectable {
    OT_CLASS(ShooterManager, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<GameObject> weaponHolder;
    // A virtual button held to aim; none when empty.
    std::string aimButton;

    Ref<ShooterWeapon> currentWeapon() const { return currentWeapon_; }
    // Empty puts the gun in hand away (destroyed).
    void setCurrentWeapon(Ref<ShooterWeapon> weapon);
    void putAwayWeapon();

    // Flips always-aiming.
    void setAlwaysAiming();
    void setAlwaysAiming(bool value);
    bool alwaysAiming() const { return alwaysAiming_; }
    bool isAiming() const;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void update() override;

private:
    VirtualInput& input() const;

    Ref<ShooterWeapon> currentWeapon_;
    mutable Ref<VirtualInput> input_;
    bool alwaysAiming_ = false;
    bool wasAiming_ = false;
};

}  // namespace ot
