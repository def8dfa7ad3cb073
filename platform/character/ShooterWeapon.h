#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace ot {

class Camera;
class GameObject;

// A gun: what the character's ShooterManager holds as its current weapon. Its scope view is the
// aim canvas (the crosshair display, an object shown and hidden) and, for a scoped gun, a scope
// camera switched on and off with it. Either may be left unset: a pistol has no scope camera.
class ShooterWeapon : public Component {
    OT_CLASS(ShooterWeapon, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // What the screen calls the gun; the object's name when empty.
    std::string weaponName;
    Ref<GameObject> aimCanvas;
    Ref<Camera> scopeCamera;

    const std::string& displayName() const;

    // The aim display on, then the scope camera on.
    void enableScopeView();
    // The aim display off, then the scope camera off.
    void disableScopeView();
    bool scopeViewOn() const;

    // Turns the gun toward a world point (the lock-on's target).
    void aimAt(const Vector3& point);
};

}  // namespace ot
