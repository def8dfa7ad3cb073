/*
 * Shows and hides a gun's scope view and turns the gun toward a point; an unset canvas or camera
 * is skipped.
 */
#include "platform/character/ShooterWeapon.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace ot {

void ShooterWeapon::registerMethods(ClassInfo& cls) {
    cls.method("enableScopeView", &ShooterWeapon::enableScopeView);
    cls.method("disableScopeView", &ShooterWeapon::disableScopeView);
}

const std::string& ShooterWeapon::displayName() const { return weaponName.empty() ? name() : weaponName; }

void ShooterWeapon::enableScopeView() {
    if (GameObject* display = aimCanvas.get()) display->setActive(true);
    if (Camera* camera = scopeCamera.get()) camera->setEnabled(true);
}

void ShooterWeapon::disableScopeView() {
    if (GameObject* display = aimCanvas.get()) display->setActive(false);
    if (Camera* camera = scopeCamera.get()) camera->setEnabled(false);
}

// One part being on is enough: with the canvas hidden but the camera enabled, the answer is still
// true.
bool ShooterWeapon::scopeViewOn() const {
    if (const GameObject* display = aimCanvas.get(); display && display->activeSelf()) return true;
    if (const Camera* camera = scopeCamera.get(); camera && camera->enabled()) return true;
    return false;
}

void ShooterWeapon::aimAt(const Vector3& point) {
    // Within 0.0001 units of the gun (1e-8 squared) there is no usable direction, so it keeps its
    // rotation.
    if ((point - transform().position()).sqrMagnitude() < 1e-8f) return;
    transform().lookAt(point);
}

}  // namespace ot
