#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {

class GameObject;
class VirtualInput;

// Which way a dash goes: the character's facing, or the camera's view (flattened onto the ground).
enum class DashDirection { Character, Camera };

// The dash of the character it sits on, on the virtual button "AirGroundDash": a burst of
// `distance` metres over `duration` seconds along the direction the mode gives at the press,
// moving the character's transform (through its rigid body when it has one). A dash that starts
// off the ground (as the character controller beside it tells, or a short probe below when there is
// none) is an air dash: it holds its height and the body's gravity is off until it ends.
//
// `onDashStart` and `onDashFinish` are scene-wired (the HUD's dashing flag); gameplay adds its
// run-time listeners to `onDashFinish`. Each dash raises each once, in that order: a press while a
// dash runs is ignored, and a dash cut short (the component switched off, the object deactivated)
// still finishes.
class GroundDash : public Component, public Inspectable {
    OT_CLASS(GroundDash, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kDashButton = "AirGroundDash";

    float distance = 6.0f;
    float duration = 0.25f;
    bool allowAirDash = true;
    // Below this gap to the ground under it, the character counts as on the ground.
    float groundProbe = 0.2f;
    // The open floor's height where no collider is below.
    float floorHeight = 0.0f;
    // Whose view the Camera mode follows; the main camera when empty.
    Ref<GameObject> cameraObject;

    WiredEvent onDashStart;
    WiredEvent onDashFinish;

    void setDirectionMode(DashDirection mode) { mode_ = mode; }
    DashDirection directionMode() const { return mode_; }
    // Scene wiring: Character when true, Camera when false.
    void setCharacterDirection(bool character) { mode_ = character ? DashDirection::Character : DashDirection::Camera; }

    // Starts a dash now, as the button does; nothing while one runs.
    void dash();
    bool isDashing() const { return dashing_; }
    bool isAirDash() const { return dashing_ && air_; }
    int dashCount() const { return dashCount_; }
    // The direction of the running or last dash.
    const Vector3& dashDirection() const { return direction_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void update() override;
    void onDisable() override;

private:
    Vector3 directionFor(DashDirection mode);
    bool onGround() const;
    void moveBy(const Vector3& delta);
    void finish();

    DashDirection mode_ = DashDirection::Camera;
    Vector3 direction_ = Vector3::forward();
    float covered_ = 0.0f;
    std::int64_t elapsedMicros_ = 0;
    float height_ = 0.0f;
    bool dashing_ = false;
    bool air_ = false;
    bool gravityWas_ = true;
    bool warnedNoCamera_ = false;
    int dashCount_ = 0;
    // Kept: finding the registry by name every frame costs more than the rest of an idle frame.
    Ref<VirtualInput> input_;
};

}  // namespace ot
