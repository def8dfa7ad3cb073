/*
 * Each frame of a held lock turns this object toward the target's position, unless faceTarget is
 * off.
 */
#include "platform/character/MeleeLockOn.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace ot {

void MeleeLockOn::registerMethods(ClassInfo& cls) {
    cls.method("myLockOn", &MeleeLockOn::myLockOn);
    cls.method("disableMyLockOn", &MeleeLockOn::disableMyLockOn);
}

void MeleeLockOn::whileLocked(GameObject& target) {
    if (!faceTarget) return;
    Transform& self = transform();
    const Vector3 at = target.transform().position();
    const Vector3 here = self.position();
    // Straight above or below: no heading to turn to.
    if ((Vector3{at.x, 0.0f, at.z} - Vector3{here.x, 0.0f, here.z}).sqrMagnitude() < 1e-8f) return;
    // Using its own height keeps the turn level: from (0, 1, 0), a target at (3, 5, 4) is looked
    // at as (3, 1, 4).
    self.lookAt(Vector3{at.x, here.y, at.z});
}

}  // namespace ot
