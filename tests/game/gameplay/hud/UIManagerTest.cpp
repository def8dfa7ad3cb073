/*
 * Checks the UI manager's vehicle controls: the hook and enter buttons, the plain flags, and the
 * timed stop that follows a release of the reverse button. The release sets the "VerticalBike"
 * axis to 1; around 0.3 s later the axis returns to 0 and the bike's body turns kinematic, and
 * around 0.5 s after the release the body is let go. The later tests interrupt that sequence by a
 * second tap, by deactivation or by a missing bike, and require that the bike does not stay
 * frozen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class UIManagerTest : public EngineFixture {
protected:
    // The button objects come from member initialisers, which run before this body, so they exist
    // here although they are declared further down. The manager's object stays inactive until both
    // are assigned.
    UIManagerTest() {
        GameObject& obj = engine.createObject("UIManager");
        obj.setActive(false);
        controls = &obj.addComponent<UIManager>();
        controls->HookButton = &hook;
        controls->EnterVehicleButton = &enter;
        obj.setActive(true);
        hook.setActive(false);
        enter.setActive(false);
        frames(1);
    }

    // VirtualInput::of takes a non-const Engine, hence the cast; the helper itself only reads the
    // axis.
    float bikeAxis() const { return VirtualInput::of(const_cast<Engine&>(engine)).getAxis("VerticalBike"); }
    // The reverse button: pressed, then released.
    void reverseTapped() {
        controls->setStartReversingBool(true);
        controls->setStartReversingBool(false);
    }

    UIManager* controls = nullptr;
    GameObject& hook = engine.createObject("HookButton");
    GameObject& enter = engine.createObject("EnterVehicleButton");
    GameObject& bike = engine.createObject("Bike");
    Rigidbody& body = bike.addComponent<Rigidbody>();
};

TEST_F(UIManagerTest, HookButtonNeverShowsOnAVehicle) {
    struct Case {
        bool onVehicle;
        bool asked;
        bool shown;
    };
    // The button shows in one combination only: asked for while off the vehicle.
    for (const Case c :
         {Case{false, true, true}, Case{true, true, false}, Case{true, false, false}, Case{false, false, false}}) {
        controls->setIsONVehicle(c.onVehicle);
        controls->showHideHookButton(c.asked);
        EXPECT_EQ(hook.activeSelf(), c.shown) << c.onVehicle << c.asked;
    }
}

TEST_F(UIManagerTest, HookButtonShowsAgainOnceOffTheVehicle) {
    controls->setIsONVehicle(true);
    controls->showHideHookButton(true);
    EXPECT_FALSE(hook.activeSelf());
    controls->setIsONVehicle(false);
    controls->showHideHookButton(true);
    EXPECT_TRUE(hook.activeSelf());
}

TEST_F(UIManagerTest, FlagsFollowTheirSetters) {
    controls->setAirGroundDash(true);
    controls->applyBrakesToBike(true);
    controls->showHideEnterVehicleButton(true);
    EXPECT_TRUE(controls->airGroundDash);
    EXPECT_TRUE(controls->applyBrakes);
    EXPECT_TRUE(enter.activeSelf());
    controls->showHideEnterVehicleButton(false);
    EXPECT_FALSE(enter.activeSelf());
}

TEST_F(UIManagerTest, ReleasingReverseStopsTheBike) {
    controls->setCurrentBikeRigidBody(&body);
    controls->setStartReversingBool(true);
    EXPECT_EQ(bikeAxis(), 0.0f);  // pressing only sets the flag
    EXPECT_TRUE(controls->startReversing);
    controls->setStartReversingBool(false);
    EXPECT_FALSE(controls->startReversing);
    EXPECT_EQ(bikeAxis(), 1.0f);
    // Samples are taken on either side of each step: 0.25 and 0.35 s around the axis drop, then
    // 0.55 s for the end of the stop.
    seconds(0.25);
    EXPECT_EQ(bikeAxis(), 1.0f);
    EXPECT_FALSE(body.isKinematic);
    seconds(0.1);
    EXPECT_EQ(bikeAxis(), 0.0f);
    EXPECT_TRUE(body.isKinematic);
    seconds(0.2);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_FALSE(controls->bikeStopRunning());
}

TEST_F(UIManagerTest, TapDuringAStopRestartsItAndOnlyOneRuns) {
    controls->setCurrentBikeRigidBody(&body);
    reverseTapped();
    seconds(0.35);
    // The rest makes sense only if the second tap lands while the body is held, so a failure here
    // ends the test.
    ASSERT_TRUE(body.isKinematic);
    reverseTapped();
    EXPECT_EQ(bikeAxis(), 1.0f);
    seconds(0.2);  // the first stop would have let go here
    // The new run is only 0.2 s old and has not reached its own freeze, so the body is still held
    // from the first stop: a restart does not free it in between.
    EXPECT_TRUE(body.isKinematic);
    seconds(0.25);
    EXPECT_TRUE(body.isKinematic);
    seconds(0.1);  // 0.55 s after the last release
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(bikeAxis(), 0.0f);
}

TEST_F(UIManagerTest, StopWithoutABikeRunsOnlyTheAxisSteps) {
    reverseTapped();
    EXPECT_EQ(bikeAxis(), 1.0f);
    seconds(0.6);
    EXPECT_EQ(bikeAxis(), 0.0f);
    EXPECT_FALSE(controls->bikeStopRunning());
    // The body exists in the scene but was not handed to the manager, so the stop must not touch
    // it, and the missing bike is not logged.
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(Log::size(), 0u);
}

TEST_F(UIManagerTest, ReverseButtonTakenAwayWhileHeldStillStopsTheBike) {
    controls->setCurrentBikeRigidBody(&body);
    GameObject& panel = engine.createObject("VehicleControls");
    auto& reverse = engine.createObject("ReverseButton", &panel).addComponent<EventTrigger>();
    reverse.pointerDown.wire(*controls, "setStartReversingBool", true);
    reverse.pointerUp.wire(*controls, "setStartReversingBool", false);
    reverse.press();
    // Nothing here calls release: hiding the parent panel while the button is held has to deliver
    // pointerUp by itself.
    panel.setActive(false);
    EXPECT_FALSE(controls->startReversing);
    EXPECT_TRUE(controls->bikeStopRunning());
    seconds(0.6);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(bikeAxis(), 0.0f);
}

TEST_F(UIManagerTest, StopCutShortByDeactivationLeavesTheBikeFree) {
    controls->setCurrentBikeRigidBody(&body);
    reverseTapped();
    seconds(0.35);
    ASSERT_TRUE(body.isKinematic);
    controls->gameObject().setActive(false);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(bikeAxis(), 0.0f);
    controls->gameObject().setActive(true);
    // A full second after reactivation would expose a leftover stop that resumed and froze the
    // bike again.
    seconds(1.0);
    EXPECT_FALSE(body.isKinematic);
}

TEST_F(UIManagerTest, StopAskedOfAnInactiveManagerFinishesAtOnce) {
    controls->setCurrentBikeRigidBody(&body);
    controls->startReversing = true;
    controls->gameObject().setActive(false);
    // The timed steps cannot run on an inactive object, so the end state, axis 0 and body free, is
    // due straight after the call.
    controls->setStartReversingBool(false);
    EXPECT_EQ(bikeAxis(), 0.0f);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_FALSE(Log::contains("Routine not started"));
}

TEST_F(UIManagerTest, SceneHandsTheBikeAsAnObject) {
    auto& onBike = engine.createObject("MountBike").addComponent<Button>();
    // The scene event passes a GameObject where the other tests pass a Rigidbody, so the manager
    // has to find the body on it.
    onBike.onClick.wire(*controls, "setCurrentBikeRigidBody", Ref<GameObject>(bike));
    onBike.click();
    EXPECT_EQ(controls->bikeRigid.get(), &body);
    GameObject& rock = engine.createObject("Rock");
    auto& onRock = engine.createObject("MountRock").addComponent<Button>();
    onRock.onClick.wire(*controls, "setCurrentBikeRigidBody", Ref<GameObject>(rock));
    onRock.click();
    // An object without a body clears the earlier bike instead of keeping it.
    EXPECT_FALSE(controls->bikeRigid);
    EXPECT_EQ(Log::count("Rock has no rigid body"), 1u);
}

}  // namespace
}  // namespace ot::test
