#pragma once

#include "platform/character/LockOn.h"

namespace ot {

// The lock-on of a melee fighter: while locked it keeps the character turned toward its target
// (about the vertical axis only), so strikes land where the player looks.
class MeleeLockOn : public LockOn {
    OT_CLASS(MeleeLockOn, LockOn)

public:
    static void registerMethods(ClassInfo& cls);

    bool faceTarget = true;

    // Switches the lock on, as the lock-on button would; for scene bindings.
    void myLockOn() { lockOn(); }
    // Kept for the bindings that pair with `myLockOn`; the lock ends by itself or by `releaseLock`.
    void disableMyLockOn() {}

protected:
    void whileLocked(GameObject& target) override;
};

}  // namespace ot
