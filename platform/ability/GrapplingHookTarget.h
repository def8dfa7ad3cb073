#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {

class Camera;
class GameObject;

// A point the grappling hook can reach. Every `searchInterval` seconds it looks whether it is in
// view of the camera (in front of it and inside the screen) and within `range` of the character
// that hooks; the answer goes to `setIsHookTargetOnScreen`, which raises `OnTargetInScreen` or
// `OnTargetOutofScreen` only when the flag changes, then asks for the HUD's hook button through
// `hookButton`, whose event `onHookButton` (bool) the scene binds to the button.
class GrapplingHookTarget : public Component, public Inspectable {
    OT_CLASS(GrapplingHookTarget, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kSeekerTag = "Player";

    // Metres from the character within which the hook reaches.
    float range = 30.0f;
    float searchInterval = 0.1f;
    // The character that hooks; the object tagged "Player" when empty.
    Ref<GameObject> seeker;
    // The view searched; the main camera when empty.
    Ref<Camera> viewCamera;

    WiredEvent OnTargetInScreen;
    WiredEvent OnTargetOutofScreen;
    // Argument: whether the hook button should show.
    WiredEvent onHookButton;

    bool IsHookTargetOnScreen() const { return onScreen_; }
    // Stores the flag; a change raises the event of the new value, the same value does nothing.
    void setIsHookTargetOnScreen(bool value);
    // Shows (true) or hides the HUD's hook button: raises `onHookButton` with `val`.
    void hookButton(bool val);

    // One search now (the repeating call's step).
    void searchScreen();
    // Whether the target is in view and in reach now, without touching the flag.
    bool inViewAndReach();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    // A target switched off leaves the screen.
    void onDisable() override;

private:
    bool onScreen_ = false;
};

}  // namespace ot
