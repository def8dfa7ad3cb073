/*
 * Plays a finger on the stick and checks what comes out: the knob's position, the named input axes
 * and the events. A listener writes each event into a shared trace, and the joined text fixes both
 * the values and their order. A drag counts only after pointerDown, and tests clear the trace just
 * before the step they examine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input/OnScreenJoystick.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class OnScreenJoystickTest : public EngineFixture {
protected:
    OnScreenJoystickTest() {
        stick.handle = &knob;
        stick.handleReach = 50.0f;
        stick.onPressed.wire(listener, "tick");
        stick.onReleased.wire(listener, "tock");
        stick.onAxisChanged.wire(listener, "takeText", std::string("axis"));
        // Both axis events go to the same method, so only their order in the trace tells x from y.
        stick.onXChanged.wire(listener, "takeFloat");
        stick.onYChanged.wire(listener, "takeFloat");
        // Cleared last, so that nothing recorded during setup shows up in a test.
        trace.clear();
    }

    Probe& listener = probeObject("Listener");
    GameObject& stickObject = engine.createObject("MoveJoystick");
    GameObject& knob = engine.createObject("Knob", &stickObject);
    OnScreenJoystick& stick = stickObject.addComponent<OnScreenJoystick>();
    VirtualInput& axes = VirtualInput::of(engine);
};

TEST_F(OnScreenJoystickTest, DragMovesTheKnobAndDrivesTheAxes) {
    stick.pointerDown();
    stick.drag(0.6f, -0.8f);
    EXPECT_EQ(trace.joined(), "Listener:tick Listener:text=axis Listener:float=0.600000 Listener:float=-0.800000");
    EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.6f);
    EXPECT_FLOAT_EQ(axes.getAxis("Vertical"), -0.8f);
    // The knob's offset is the axis times handleReach: 0.6 * 50 = 30 and -0.8 * 50 = -40.
    EXPECT_TRUE(Vector3::approximately(knob.transform().localPosition(), {30.0f, -40.0f, 0.0f}));
}

TEST_F(OnScreenJoystickTest, DragBeyondTheRimStaysOnIt) {
    stick.pointerDown();
    // The length is 5, so both parts are divided by 5, giving 0.6 and 0.8. The direction is kept,
    // which clamping each part to 1 would not do.
    stick.drag(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(stick.axisX(), 0.6f);
    EXPECT_FLOAT_EQ(stick.axisY(), 0.8f);
}

TEST_F(OnScreenJoystickTest, SameValueOrNoFingerReportsNothing) {
    stick.drag(0.5f, 0.5f);  // not pressed
    EXPECT_EQ(trace.joined(), "");
    EXPECT_EQ(stick.axisX(), 0.0f);
    stick.pointerDown();
    stick.drag(0.5f, 0.0f);
    trace.clear();
    stick.drag(0.5f, 0.0f);
    EXPECT_EQ(trace.joined(), "");
}

TEST_F(OnScreenJoystickTest, ReleaseReportsTheZeroAxisOnceThroughEachEvent) {
    stick.pointerDown();
    stick.drag(0.2f, 0.4f);
    trace.clear();
    stick.pointerUp();
    // The release event comes first, then the combined axis event, then x and y at zero.
    EXPECT_EQ(trace.joined(), "Listener:tock Listener:text=axis Listener:float=0.000000 Listener:float=0.000000");
    EXPECT_FALSE(stick.pressed());
    EXPECT_EQ(axes.getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(axes.getAxis("Vertical"), 0.0f);
    EXPECT_TRUE(Vector3::approximately(knob.transform().localPosition(), Vector3::zero()));
}

TEST_F(OnScreenJoystickTest, ReleasedEventComesWhileTheStickStillReadsPressed) {
    bool pressedAtRelease = false;
    // A listener can still ask whether the stick was held, so the pressed flag must be cleared
    // after this event.
    stick.onReleased.addListener([&] { pressedAtRelease = stick.pressed(); });
    stick.pointerDown();
    stick.reset();
    EXPECT_TRUE(pressedAtRelease);
}

TEST_F(OnScreenJoystickTest, StickTakenAwayWhileHeldLetsGo) {
    stick.pointerDown();
    stick.drag(0.0f, 1.0f);
    trace.clear();
    // Deactivation has to act as a release; otherwise the vertical axis would stay at 1 with no
    // finger left to reset it.
    stickObject.setActive(false);
    EXPECT_EQ(trace.joined(), "Listener:tock Listener:text=axis Listener:float=0.000000 Listener:float=0.000000");
    EXPECT_EQ(axes.getAxis("Vertical"), 0.0f);
    trace.clear();
    stickObject.setActive(true);
    stickObject.setActive(false);  // not held now: nothing to let go of
    EXPECT_EQ(trace.joined(), "");
}

TEST_F(OnScreenJoystickTest, StickWithoutAxisNamesDrivesNoAxis) {
    // An empty name switches off that axis alone: a full drag to the right leaves "Horizontal" at
    // 0, while the renamed vertical axis still follows the stick.
    stick.horizontalAxis.clear();
    stick.verticalAxis = "VerticalBike";
    stick.pointerDown();
    stick.drag(1.0f, 0.0f);
    stick.drag(0.0f, -1.0f);
    EXPECT_EQ(axes.getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(axes.getAxis("VerticalBike"), -1.0f);
}

}  // namespace
}  // namespace ot::test
