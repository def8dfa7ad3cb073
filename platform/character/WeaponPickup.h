#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {

class ShooterWeapon;

// A gun lying in the world, waiting for a character. Its object carries a trigger collider; the
// first object with a ShooterManager (on itself or a parent) to touch it takes the gun as its
// current weapon, and the pickup is spent: its colliders go off, so the gun in hand touches
// nothing more.
//
// A gun placed in the air (an order lands in front of and above the player) drops on its first
// frame, as a character falls: onto the highest solid collider below it, or onto `groundLevel`
// when there is none. It is never lifted.
class WeaponPickup : public Component, public Inspectable {
    OT_CLASS(WeaponPickup, Component)

public:
    // The gun handed over; when unset, the ShooterWeapon on this object or under it.
    Ref<ShooterWeapon> weapon;
    bool dropToGround = true;
    float groundLevel = 0.0f;  // the floor where no collider lies below

    // Argument: the object of the character that took the gun.
    WiredEvent onPickedUp;

    bool taken() const { return taken_; }

    void onTriggerEnter(Collider& other) override;
    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    ShooterWeapon* gun() const;

    bool taken_ = false;
    bool reportedNoGun_ = false;
};

}  // namespace ot
