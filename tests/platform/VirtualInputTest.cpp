/*
 * Checks the registry of virtual buttons and axes that UI and game code write to and read from.
 * Button changes become visible only at the next input step, while axis values read back at once.
 * The tests step frames to follow a press through its down, held and up phases, and count log
 * lines to see that bad names and values are reported without flooding the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Input.h"
#include "engine/ui/EventTrigger.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class VirtualInputTest : public EngineFixture {
protected:
    VirtualInput& input = VirtualInput::of(engine);

    // Down, held and up as a reader sees them this frame.
    std::string edges(const std::string& name) const {
        // The words come in a fixed order, each with a space after it, so a fresh press reads
        // "down held " with a trailing space. "-" stands for none of the three.
        std::string out;
        if (input.getButtonDown(name)) out += "down ";
        if (input.getButton(name)) out += "held ";
        if (input.getButtonUp(name)) out += "up ";
        return out.empty() ? "-" : out;
    }
};

TEST_F(VirtualInputTest, StandardButtonsAndAxesAreThere) {
    for (const char* name : {"EnterVehicle", "ExitVehicle", "AirGroundDash", "LeftStickClick"}) {
        EXPECT_TRUE(input.hasButton(name)) << name;
    }
    for (const char* name : {"Horizontal", "Vertical", "VerticalBike"}) EXPECT_TRUE(input.hasAxis(name)) << name;
    EXPECT_EQ(&VirtualInput::of(engine), &input);
}

TEST_F(VirtualInputTest, PressAndReleaseInOneCallReadAsOnePressNextFrame) {
    input.tapButton(VirtualInput::kEnterVehicle);
    EXPECT_EQ(edges("EnterVehicle"), "-");  // nothing until the next input step
    frames(1);
    EXPECT_EQ(edges("EnterVehicle"), "down held ");
    // The release was queued together with the press but waits one step longer, so a reader
    // polling once a frame cannot miss the tap.
    frames(1);
    EXPECT_EQ(edges("EnterVehicle"), "up ");
    frames(1);
    EXPECT_EQ(edges("EnterVehicle"), "-");
}

TEST_F(VirtualInputTest, SeparatePressAndReleaseBetweenTwoFramesStillGiveOnePress) {
    input.pressButton(VirtualInput::kAirGroundDash);
    // Both calls come before any frame. If the release simply cancelled the press, a quick touch
    // between two frames would be lost.
    input.releaseButton(VirtualInput::kAirGroundDash);
    frames(1);
    EXPECT_EQ(edges("AirGroundDash"), "down held ");
    frames(1);
    EXPECT_EQ(edges("AirGroundDash"), "up ");
}

TEST_F(VirtualInputTest, UnknownNamesAreRefusedWithOneLineEach) {
    input.pressButton("EnterVehicel");
    // The same wrong name a second time adds no further log line, so code that presses it each
    // frame does not fill the log.
    input.pressButton("EnterVehicel");
    frames(1);
    EXPECT_FALSE(input.getButton("EnterVehicel"));
    input.setAxis("Horizontel", 1.0f);
    EXPECT_EQ(input.getAxis("Horizontel"), 0.0f);
    // The refused value must not slip through to the engine's own input either.
    EXPECT_EQ(engine.input().getAxis("Horizontel"), 0.0f);
    EXPECT_EQ(Log::count("no virtual button named \"EnterVehicel\""), 1u);
    EXPECT_EQ(Log::count("no virtual axis named \"Horizontel\""), 1u);
}

TEST_F(VirtualInputTest, AxesStayInsideTheUnitRange) {
    struct Case {
        float given;
        float read;
    };
    const Case cases[] = {
        {0.5f, 0.5f}, {-0.25f, -0.25f}, {3.0f, 1.0f}, {-7.0f, -1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        input.setAxis(VirtualInput::kVerticalBike, c.given);
        EXPECT_EQ(input.getAxis(VirtualInput::kVerticalBike), c.read) << c.given;
    }
    // NaN compares false with everything, so clamping alone would not catch it. The last case left
    // the axis at 1, so reading 0 shows that the old value is not kept.
    input.setAxis(VirtualInput::kVerticalBike, std::nanf(""));
    EXPECT_EQ(input.getAxis(VirtualInput::kVerticalBike), 0.0f);
    EXPECT_EQ(Log::count("not a number"), 1u);
}

TEST_F(VirtualInputTest, AxisWrittenByTheEngineInputReadsBack) {
    engine.input().setAxis("Horizontal", -0.5f);
    EXPECT_EQ(input.getAxis(VirtualInput::kHorizontal), -0.5f);
}

TEST_F(VirtualInputTest, HoldButtonWiredToTheRegistryIsReleasedWhenItGoesAway) {
    GameObject& panel = engine.createObject("DashPanel");
    auto& dash = engine.createObject("DashButton", &panel).addComponent<EventTrigger>();
    dash.pointerDown.wire(input, "pressButton", std::string(VirtualInput::kAirGroundDash));
    dash.pointerUp.wire(input, "releaseButton", std::string(VirtualInput::kAirGroundDash));
    dash.press();
    // Three frames get past the down edge, which shows only in the first, so just "held " is left.
    frames(3);
    EXPECT_EQ(edges("AirGroundDash"), "held ");
    // Hiding the parent while the button is pressed has to send pointerUp. Otherwise the dash
    // would stay held, with no button left to release it.
    panel.setActive(false);
    frames(1);
    EXPECT_EQ(edges("AirGroundDash"), "up ");
}

}  // namespace
}  // namespace ot::test
