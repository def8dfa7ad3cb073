#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {

class GameObject;

// The on-screen stick: a finger presses it, drags its knob and lifts. The knob's offset from the
// centre, in units of the stick's reach, is its axis value (x right, y up), kept inside the unit
// circle, and is written to the virtual axes it drives.
//
// Events, all scene-wired: `onPressed` and `onReleased` (no argument), `onAxisChanged` (no argument;
// read `axisX` and `axisY`), then `onXChanged` and `onYChanged` (the new float). A drag that changes
// the value reports all three; the release (`resetData`) always reports all three, zero.
//
// A stick switched off or deactivated while held is released, so a lost lift never leaves the
// virtual axes pushed.
class OnScreenJoystick : public Component, public Inspectable {
    OT_CLASS(OnScreenJoystick, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // Virtual axes the stick writes; empty: none.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // The knob graphic; its local position is the knob's anchored position (reach x value).
    Ref<GameObject> handle;
    float handleReach = 1.0f;

    WiredEvent onPressed;
    WiredEvent onReleased;
    WiredEvent onAxisChanged;
    WiredEvent onXChanged;
    WiredEvent onYChanged;

    // The finger goes down: raises `onPressed`; a stick that cannot take touches ignores it.
    void pointerDown();
    // The knob follows the finger to (x, y) units of reach from the centre; outside the circle it
    // stays on its rim. Ignored while the stick is not pressed.
    void drag(float x, float y);
    void dragX(float x) { drag(x, axisY_); }
    void dragY(float y) { drag(axisX_, y); }
    // The finger lifts: the whole reaction is `resetData`.
    void pointerUp() { resetData(); }
    // Released, not pressed, axis (0, 0), knob at the centre, then the zero axis reported through
    // the three change events. The scene may call it to let go of the stick.
    void resetData();
    // The same as `resetData`, under the name the move stick's scene wiring uses.
    void reset() { resetData(); }

    bool pressed() const { return pressed_; }
    float axisX() const { return axisX_; }
    float axisY() const { return axisY_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onDisable() override;

private:
    void setAxisValue(float x, float y);
    void placeHandle();
    void reportAxis();

    bool pressed_ = false;
    float axisX_ = 0.0f;
    float axisY_ = 0.0f;
};

}  // namespace ot
