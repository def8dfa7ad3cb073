/*
 * Checks the fighting parts of the open-world scene as its builder wires them: the player's fight
 * controller, the street enemies, the companion dog, the on-screen controls and the weapon trails.
 * Tests operate the real buttons, toggles and sliders by object name and then read the
 * controllers, the animator or the virtual input. An input often needs a frame to reach a
 * controller and another to reach the animator, hence the short frame counts between action and
 * check. Tests about attacks without a target first call enemiesAway.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/input/VirtualInput.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The town as the program builds it, a while after its start.
class FightBuilderTest : public EngineFixture {
protected:
    FightBuilderTest() {
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(0.5);
    }

    // Looks the control up by its object name among active objects and returns the requested
    // component; the name goes into the failure message.
    template <class T>
    T& on(const std::string& name) {
        GameObject* object = engine.findActive(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->getComponent<T>();
    }
    Animator& playerAnimator() { return *MyTargetController::instance->getComponent<Animator>(); }
    // The street fight out of the way: nothing left in lock-on range.
    void enemiesAway() {
        // After the enemies are switched off, 0.2 s of updates lets the fight controller notice
        // that they are gone.
        for (const char* name : {"StreetEnemy1", "StreetEnemy2"}) engine.findActive(name)->setActive(false);
        seconds(0.2);
    }
};

TEST_F(FightBuilderTest, StreetEnemiesDownTheRoadBecomeTargetsAndTheDogGoesForTheSecond) {
    MyTargetController& fight = *MyTargetController::instance;
    EXPECT_FALSE(fight.hasTarget()) << "out of reach from the spawn";
    // Places the player 8 units from the first enemy along x, so the measured distance d must read
    // 8 once a target is found.
    fight.transform().setPosition(engine.findActive("StreetEnemy1")->transform().position() -
                                  Vector3{8.0f, 0.0f, 0.0f});
    seconds(0.2);
    ASSERT_TRUE(fight.hasTarget());
    EXPECT_EQ(fight.currentTarget()->name(), "StreetEnemy1");
    EXPECT_NEAR(fight.d, 8.0f, 0.01f);
    on<Button>("DogButton").click();
    frames(1);
    // The player's own target is StreetEnemy1, yet the dog is sent to the other enemy, so the two
    // do not share one target.
    EXPECT_EQ(CompanionController::instance->newTarget->name(), "StreetEnemy2");
}

TEST_F(FightBuilderTest, ThePlayersFightControllerTakesTheCameraLensAndTheDogFollowsThePlayer) {
    ASSERT_TRUE(MyTargetController::instance);
    MyTargetController& fight = *MyTargetController::instance;
    EXPECT_TRUE(fight.TPCVcam);
    EXPECT_TRUE(fight.lockOnshooter);
    EXPECT_TRUE(fight.dash);
    EXPECT_EQ(fight.choosePlayer, MyTargetController::PlayerCategory::Assassin);

    ASSERT_TRUE(CompanionController::instance);
    CompanionController& dog = *CompanionController::instance;
    EXPECT_EQ(dog.gameObject().tag(), "Dog");
    EXPECT_EQ(dog.player.get(), &fight.gameObject());
    // The dog's resting place is the player's position plus its offset; the 0.05 margin allows for
    // the last bit of following movement.
    EXPECT_LT(Vector3::distance(dog.transform().position(), fight.transform().position() + dog.offset), 0.05f);
    EXPECT_FALSE(Log::contains("MyTargetController: no")) << "every piece is in the town";
}

TEST_F(FightBuilderTest, PunchAndKickHoldButtonsAttackThroughTheRelays) {
    enemiesAway();
    for (const char* button : {"PunchButton", "KickButton"}) {
        EventTrigger& hold = on<EventTrigger>(button);
        Animator& anim = playerAnimator();
        const std::string asked = std::string(button) == "PunchButton" ? "WeakAttack" : "StrongAttack";
        // Clearing the flag first means that a true value after the press can come only from this
        // press.
        anim.setBool(asked, false);
        hold.press();
        frames(1);
        EXPECT_TRUE(anim.getBool(asked)) << button;
        // The first frame sets the animator's flag and the second lets the animator move into the
        // state tagged "Punch" on the fight layer.
        frames(1);
        EXPECT_EQ(anim.getCurrentStateInfo(MyTargetController::kFightLayer).tag, "Punch") << button;
        hold.release();
        // A second without input lets the attack finish before the next button is tried.
        seconds(1.0);
    }
}

TEST_F(FightBuilderTest, ControlsReachTheFightControllerAndTheDog) {
    enemiesAway();
    on<Toggle>("ShowDogToggle").setIsOn(false);
    std::vector<std::string> lines;
    CompanionController::instance->describeScreen(lines);
    // describeScreen appends to the given list, so the dog's line is read from the end.
    EXPECT_EQ(lines.back(), "dog: following, hidden");

    on<Toggle>("SprintToggle").setIsOn(true);
    EXPECT_TRUE(MMAllFeedBacksManager::instance->cameraLoop);
    // The toggle has two effects, the camera loop and a full forward push on the Vertical axis;
    // switching it off has to undo both.
    EXPECT_EQ(VirtualInput::of(engine).getAxis("Vertical"), 1.0f);
    on<Toggle>("SprintToggle").setIsOn(false);
    EXPECT_FALSE(MMAllFeedBacksManager::instance->cameraLoop);
    EXPECT_EQ(VirtualInput::of(engine).getAxis("Vertical"), 0.0f);

    on<Button>("DogButton").click();
    frames(1);
    EXPECT_EQ(CompanionController::instance->anim->getCurrentStateInfo(0).name, "Attack") << "no target: a bark";
}

TEST_F(FightBuilderTest, AttackStatesSwitchTheWeaponTrails) {
    // These locals hide the fixture's on helper within this test, so objects are looked up through
    // the engine here.
    GameEvent& on = *engine.assets().find<GameEvent>("swordTrailEnableEvent");
    GameEvent& off = *engine.assets().find<GameEvent>("footTrailDisableEvent");
    on.Raise();
    frames(1);
    EXPECT_TRUE(engine.findActive("SwordTrail"));
    off.Raise();
    // findActive returns null for a trail that is switched off, which is how both trail checks
    // read the off state.
    EXPECT_FALSE(engine.findActive("FootTrail"));

    // A punch with nothing around: its attack state runs its trails on and then off again.
    playerAnimator().setBool("WeakAttack", true);
    // Two frames take the flag into the attack state, whose trail must then be on; by the end of
    // the next second that state has switched it off again.
    frames(2);
    EXPECT_TRUE(engine.findActive("HandTrail"));
    seconds(1.0);
    EXPECT_FALSE(engine.findActive("HandTrail"));
}

TEST_F(FightBuilderTest, SniperSliderZoomsTheScopeCamera) {
    Slider& zoom = on<Slider>("SniperZoomSlider");
    zoom.setValue(12.0f);
    GameObject* scope = nullptr;
    // The scope camera is searched by name among the root objects, and the slider's 12 must arrive
    // there unchanged as the field of view.
    for (GameObject* root : engine.roots()) {
        if (root->name() == "SniperCamera") scope = root;
    }
    ASSERT_NE(scope, nullptr);
    EXPECT_FLOAT_EQ(scope->getComponent<Camera>()->fieldOfView(), 12.0f);
}

}  // namespace
}  // namespace ot::test
