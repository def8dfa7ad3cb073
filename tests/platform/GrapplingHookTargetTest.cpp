/*
 * Tests a hook target that works out an on-screen flag from two things: whether the point is in
 * the main camera's view, and whether the player is within range of it. The fixture wires the
 * flag's two events to a probe and starts with the point behind the camera, so the trace records
 * changes from an empty start. A test that moves or removes something waits at least 0.2 seconds
 * before it reads the flag again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "platform/ability/GrapplingHookTarget.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The camera at the origin looks along +z; the player stands beside it.
class GrapplingHookTargetTest : public EngineFixture {
protected:
    GrapplingHookTargetTest() {
        view.setTag(Camera::kMainCameraTag);
        view.addComponent<Camera>();
        player.setTag("Player");
        // Behind the camera until a test brings it into view.
        hookPoint.transform().setPosition({0.0f, 2.0f, -10.0f});
        hook.range = 20.0f;
        hook.OnTargetInScreen.wire(hud, "takeText", std::string("in"));
        hook.OnTargetOutofScreen.wire(hud, "takeText", std::string("out"));
        frames(1);
        trace.clear();
    }

    void bringIntoView() { hookPoint.transform().setPosition({0.0f, 2.0f, 10.0f}); }

    Probe& hud = probeObject("Hud");
    GameObject& view = engine.createObject("MainCamera");
    GameObject& player = engine.createObject("Player");
    GameObject& hookPoint = engine.createObject("HookPoint");
    GrapplingHookTarget& hook = hookPoint.addComponent<GrapplingHookTarget>();
};

TEST_F(GrapplingHookTargetTest, InViewAndInReachIsOnScreen) {
    struct Case {
        const char* where;
        Vector3 hookAt;
        Vector3 playerAt;
        bool onScreen;
    };
    // With a range of 20, each false case fails for one reason. Behind the camera the player is
    // about 10 away, and off the side just 2, so the view alone decides. At z 50 the point is in
    // view but 50 away; with the player at z 35 it is about 15 away and counts.
    const Case cases[] = {
        {"ahead, near", {0, 2, 10}, {0, 0, 0}, true},
        {"behind the camera", {0, 2, -10}, {0, 0, 0}, false},
        {"off the side of the screen", {30, 2, 10}, {30, 0, 10}, false},
        {"ahead, out of the player's reach", {0, 2, 50}, {0, 0, 0}, false},
        {"ahead, player walked up to it", {0, 2, 50}, {0, 0, 35}, true},
    };
    for (const Case& c : cases) {
        hookPoint.transform().setPosition(c.hookAt);
        player.transform().setPosition(c.playerAt);
        seconds(0.2);
        EXPECT_EQ(hook.IsHookTargetOnScreen(), c.onScreen) << c.where;
    }
}

TEST_F(GrapplingHookTargetTest, EventsOnlyOnChangeAndLeavingReachClearsTheFlag) {
    bringIntoView();
    seconds(0.5);
    // The flag is already true, so setting it again must send no second event; the same goes for
    // the false set below.
    hook.setIsHookTargetOnScreen(true);
    // This puts the player about 40 from the point, past the range of 20, while the point stays in
    // the camera's view.
    player.transform().setPosition({0.0f, 0.0f, -30.0f});
    seconds(0.5);
    EXPECT_FALSE(hook.IsHookTargetOnScreen());
    hook.setIsHookTargetOnScreen(false);
    EXPECT_EQ(trace.joined(), "Hud:text=in Hud:text=out");
}

TEST_F(GrapplingHookTargetTest, WithoutCameraOrPlayerNothingIsOnScreen) {
    bringIntoView();
    seconds(0.2);
    ASSERT_TRUE(hook.IsHookTargetOnScreen());
    view.setActive(false);
    seconds(0.2);
    EXPECT_FALSE(hook.IsHookTargetOnScreen());
    view.setActive(true);
    seconds(0.2);
    EXPECT_TRUE(hook.IsHookTargetOnScreen());
    engine.destroy(&player);
    seconds(0.2);
    EXPECT_FALSE(hook.IsHookTargetOnScreen());
}

TEST_F(GrapplingHookTargetTest, ASwitchedOffTargetLeavesTheScreen) {
    bringIntoView();
    seconds(0.2);
    hook.setEnabled(false);
    // The flag drops inside setEnabled itself, with no frame run, and the half second after shows
    // it is not raised again although the point is still in view.
    EXPECT_FALSE(hook.IsHookTargetOnScreen());
    seconds(0.5);
    EXPECT_FALSE(hook.IsHookTargetOnScreen());
    EXPECT_EQ(trace.joined(), "Hud:text=in Hud:text=out");
}

// Several targets may share the one button: each asks for it only when its own flag changes.
TEST_F(GrapplingHookTargetTest, TheHookButtonIsAskedForOnceAChange) {
    hook.onHookButton.wire(hud, "takeBool");
    hook.setIsHookTargetOnScreen(true);
    hook.setIsHookTargetOnScreen(true);
    hook.hookButton(false);
    hook.setIsHookTargetOnScreen(false);
    // The first set gives "in" then true, and the repeated set nothing. hookButton(false) sends
    // its value straight on without touching the flag, so the last set is still a change and gives
    // "out" and another false.
    EXPECT_EQ(trace.joined(), "Hud:text=in Hud:bool=true Hud:bool=false Hud:text=out Hud:bool=false");
}

}  // namespace
}  // namespace ot::test
