/*
 * Turns pointer calls into an axis value. A press opens the stick to drags; each drag that changes
 * the value stores it, writes the virtual axes, moves the knob and only then raises the events, so
 * listeners find all of them in step. A release takes the same path with zero.
 */
#include "platform/input/OnScreenJoystick.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/input/VirtualInput.h"

namespace ot {

void OnScreenJoystick::registerMethods(ClassInfo& cls) {
    cls.method("pointerDown", &OnScreenJoystick::pointerDown);
    cls.method("pointerUp", &OnScreenJoystick::pointerUp);
    // dragX and dragY each pass the stored value of the other axis, which an earlier cut to the
    // rim may have shrunk.
    cls.method("dragX", &OnScreenJoystick::dragX);
    cls.method("dragY", &OnScreenJoystick::dragY);
    cls.method("resetData", &OnScreenJoystick::resetData);
    cls.method("reset", &OnScreenJoystick::reset);
}

void OnScreenJoystick::pointerDown() {
    if (!isActiveAndEnabled()) return;
    pressed_ = true;
    onPressed.invoke();
}

void OnScreenJoystick::drag(float x, float y) {
    if (!pressed_) return;
    if (std::isnan(x) || std::isnan(y)) {
        Log::warning("OnScreenJoystick on " + name() + ": a drag that is not a number is ignored");
        return;
    }
    // Dividing by the length keeps the direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    const float length = std::hypot(x, y);
    if (length > 1.0f) {
        x /= length;
        y /= length;
    }
    if (x == axisX_ && y == axisY_) return;
    setAxisValue(x, y);
    placeHandle();
    reportAxis();
}

void OnScreenJoystick::resetData() {
    // Raised before the clearing, so listeners can still read the last axis value.
    onReleased.invoke();
    pressed_ = false;
    setAxisValue(0.0f, 0.0f);
    placeHandle();
    reportAxis();
}

void OnScreenJoystick::onDisable() {
    // A stick that is not held raises no release events when switched off.
    if (pressed_) resetData();
}

void OnScreenJoystick::setAxisValue(float x, float y) {
    axisX_ = x;
    axisY_ = y;
    VirtualInput& axes = VirtualInput::of(engine());
    if (!horizontalAxis.empty()) axes.setAxis(horizontalAxis, x);
    if (!verticalAxis.empty()) axes.setAxis(verticalAxis, y);
}

void OnScreenJoystick::placeHandle() {
    if (GameObject* knob = handle.get())
        knob->transform().setLocalPosition({axisX_ * handleReach, axisY_ * handleReach, 0.0f});
}

void OnScreenJoystick::reportAxis() {
    onAxisChanged.invoke();
    onXChanged.invoke(axisX_);
    onYChanged.invoke(axisY_);
}

void OnScreenJoystick::describeScreen(std::vector<std::string>& lines) const {
    if (!pressed_) {
        lines.push_back("joystick");
        return;
    }
    lines.push_back(fmt::format("joystick held at ({:.2f}, {:.2f})", axisX_, axisY_));
}

}  // namespace ot
