#pragma once

#include "platform/character/MeleeLockOn.h"

namespace ot {

// The lock-on of a character that may also hold a gun: besides turning toward the target, it
// points the gun in hand (its ShooterManager's current weapon) at the target's sight point.
class ShooterLockOn : public MeleeLockOn {
    OT_CLASS(ShooterLockOn, MeleeLockOn)

protected:
    void whileLocked(GameObject& target) override;
};

}  // namespace ot
