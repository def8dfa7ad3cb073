/*
 * Steers a complete character through virtual input and checks where it is after a given time.
 * Stick axes become a velocity, turned by the camera's heading if there is one, and the character
 * faces the way it moves. Button taps start a jump or switch the sprint, and colliders below
 * decide the height it stands at. Input is picked up as frames run, so each change of stick or
 * button is followed by frames before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/fx/FollowCamera.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

namespace ot::test {
namespace {

class CharacterLocomotionTest : public EngineFixture {
protected:
    // The player has its first frame behind it when a test begins, which matters for work done on
    // that frame alone.
    CharacterLocomotionTest() { frames(1); }

    void stick(float h, float v) {
        input.setAxis(VirtualInput::kHorizontal, h);
        input.setAxis(VirtualInput::kVertical, v);
    }
    Vector3 at() const { return character.transform().position(); }

    VirtualInput& input = VirtualInput::of(engine);
    GameObject& player = ControllableCharacter::build(engine, "Player");
    CharacterController& character = *player.getComponent<CharacterController>();
};

// Compares each axis on its own, with 0.02 of slack for movement added up over many frames. It
// serves for directions as well as positions.
void expectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.02f) << what;
    EXPECT_NEAR(got.y, want.y, 0.02f) << what;
    EXPECT_NEAR(got.z, want.z, 0.02f) << what;
}

TEST_F(CharacterLocomotionTest, TheStickMovesItRelativeToTheCameraAndTurnsItThatWay) {
    GameObject& cameraObject = engine.createObject("Camera");
    cameraObject.setTag("MainCamera");
    FollowCamera& camera = cameraObject.addComponent<FollowCamera>();
    struct Case {
        const char* what;
        bool withCamera;
        float cameraHeading;
        float h, v;
        Vector3 moved;  // after one second at walking speed 3
    };
    // A stick at -0.5 gives 3 * 0.5 = 1.5 m backwards. The diagonal (1, 1) has length 1.414 and is
    // shortened to 1, leaving 3 / 1.414 = 2.1213 m on each axis.
    const Case cases[] = {
        {"no camera: forward is world +z", false, 0.0f, 0.0f, 1.0f, {0, 0, 3}},
        {"no camera: right is world +x", false, 0.0f, 1.0f, 0.0f, {3, 0, 0}},
        {"camera turned right: forward is +x", true, 90.0f, 0.0f, 1.0f, {3, 0, 0}},
        {"camera turned right: left is +z", true, 90.0f, -1.0f, 0.0f, {0, 0, 3}},
        {"half stick is half speed", false, 0.0f, 0.0f, -0.5f, {0, 0, -1.5f}},
        {"a diagonal is no faster", false, 0.0f, 1.0f, 1.0f, {2.1213f, 0, 2.1213f}},
    };
    for (const Case& c : cases) {
        character.followCamera = c.withCamera ? Ref<FollowCamera>(camera) : Ref<FollowCamera>();
        cameraObject.transform().setEulerAngles({0.0f, c.cameraHeading, 0.0f});
        // Back to the origin, so that the position after a second is the distance moved.
        character.transform().setPosition(Vector3::zero());
        stick(c.h, c.v);
        seconds(1.0);
        expectNear(at(), c.moved, c.what);
        const Vector3 facing = character.transform().forward();
        // The facing equals the direction of travel even for the backward stick, so the character
        // turns round instead of walking backwards.
        expectNear(facing, c.moved.normalized(), c.what);
        stick(0.0f, 0.0f);
        frames(1);
    }
}

TEST_F(CharacterLocomotionTest, TheCameraTaggedMainIsFoundOnTheFirstFrame) {
    GameObject& cameraObject = engine.createObject("Camera");
    cameraObject.setTag("MainCamera");
    FollowCamera& camera = cameraObject.addComponent<FollowCamera>();
    // Built after the camera, so its first frame finds the tag. The fixture's player had its first
    // frame before this camera existed.
    GameObject& late = ControllableCharacter::build(engine, "Late");
    frames(1);
    EXPECT_EQ(late.getComponent<CharacterController>()->followCamera.get(), &camera);
}

TEST_F(CharacterLocomotionTest, AStickClickSprintsUntilTheStickIsLetGo) {
    stick(0.0f, 1.0f);
    input.tapButton(VirtualInput::kLeftStickClick);
    frames(1);
    EXPECT_TRUE(character.isSprinting());
    const float from = at().z;
    seconds(1.0);
    EXPECT_NEAR(at().z - from, character.sprintSpeed, 0.05f);

    input.tapButton(VirtualInput::kLeftStickClick);  // a second click walks again
    frames(1);
    EXPECT_FALSE(character.isSprinting());

    input.tapButton(VirtualInput::kLeftStickClick);
    frames(1);
    // A single frame with the stick at rest ends the sprint, and pushing it again walks until
    // another click.
    stick(0.0f, 0.0f);
    frames(1);
    EXPECT_FALSE(character.isSprinting());
    stick(0.0f, 1.0f);
    frames(1);
    EXPECT_FALSE(character.isSprinting()) << "the sprint ended with the stick";
}

TEST_F(CharacterLocomotionTest, AJumpRisesAndLandsWhereItLeft) {
    EXPECT_TRUE(character.isGrounded());
    input.tapButton(CharacterController::kJumpButton);
    frames(2);
    EXPECT_TRUE(character.isJumping());
    EXPECT_FALSE(character.isGrounded());
    EXPECT_GT(at().y, 0.0f);
    character.jump();  // no second jump in the air
    // The height of a throw at speed v is v * v / (2 * g). Had the call in mid-air counted, the
    // highest point measured below would lie above it.
    const float peak = character.jumpSpeed * character.jumpSpeed / (2.0f * character.gravity);
    float highest = 0.0f;
    // The limit of 120 frames keeps a character that never lands from hanging the test; the
    // grounded check after the loop then fails.
    for (int i = 0; i < 120 && !character.isGrounded(); ++i) {
        frames(1);
        highest = std::max(highest, at().y);
    }
    EXPECT_NEAR(highest, peak, 0.1f);
    EXPECT_TRUE(character.isGrounded());
    EXPECT_FALSE(character.isJumping());
    // The exact comparison holds because landing puts the character on the ground height instead
    // of leaving it a fraction below.
    EXPECT_EQ(at().y, 0.0f);
}

TEST_F(CharacterLocomotionTest, ItStandsOnTheHighestSolidColliderBelowAndFallsOffItsEdge) {
    GameObject& crate = engine.createObject("Crate");
    crate.addComponent<BoxCollider>().size = {2.0f, 1.0f, 2.0f};
    crate.transform().setPosition({0.0f, 0.5f, 0.0f});  // top at 1
    GameObject& zone = engine.createObject("Zone");     // triggers hold nobody up
    // The trigger box lies between the start at 3 m and the crate. If it held the character up,
    // the fall would end above the crate's top.
    zone.addComponent<BoxCollider>().isTrigger = true;
    zone.transform().setPosition({0.0f, 2.0f, 0.0f});
    character.transform().setPosition({0.0f, 3.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(character.isGrounded());
    EXPECT_FALSE(character.isJumping()) << "falling is not jumping";
    seconds(1.0);
    EXPECT_TRUE(character.isGrounded());
    EXPECT_NEAR(at().y, 1.0f, 1e-4f);

    stick(1.0f, 0.0f);  // walks off the crate's edge at x = 1
    // One second at 3 m/s leads to x = 3, well clear of the crate. The second after it, with the
    // stick released, leaves time to fall to the ground level.
    seconds(1.0);
    stick(0.0f, 0.0f);
    seconds(1.0);
    EXPECT_TRUE(character.isGrounded());
    EXPECT_NEAR(at().y, character.groundLevel, 1e-4f);
}

TEST_F(CharacterLocomotionTest, ATriggerPoolFeelsTheCharacterWalkIn) {
    GameObject& water = engine.createObject("Water");
    auto& pool = water.addComponent<BoxCollider>();
    pool.isTrigger = true;
    pool.size = {4.0f, 1.0f, 4.0f};
    water.transform().setPosition({0.0f, 0.0f, 4.0f});
    int wetted = 0;
    water.addComponent<Scripted>(&trace, "Water").atTrigger = [&](Scripted&) { ++wetted; };
    // At 3 m/s the character's centre is at z = 1.5 after half a second and at 3 after a whole
    // one. It spends many frames inside the pool, so a count of 1 shows that the callback comes on
    // entry, not every frame.
    stick(0.0f, 1.0f);
    seconds(0.5);
    EXPECT_EQ(wetted, 0);
    seconds(0.5);
    EXPECT_EQ(wetted, 1) << "the capsule's front reaches the pool's edge, z = 2, a little after half a second";
    ASSERT_NE(character.capsule(), nullptr);
    EXPECT_TRUE(engine.physics().touching(pool, *character.capsule()));
}

TEST_F(CharacterLocomotionTest, WithoutABodyTheHeightIsLeftToCode) {
    GameObject& bare = engine.createObject("Bare");
    // Added to an object with no rigidbody or collider: neither gravity nor a jump touches its
    // height, which stays at exactly 20.
    CharacterController& placed = bare.addComponent<CharacterController>();
    bare.transform().setPosition({0.0f, 20.0f, 0.0f});
    placed.jump();
    seconds(1.0);
    EXPECT_EQ(bare.transform().position().y, 20.0f);
    EXPECT_FALSE(placed.isJumping());
}

TEST_F(CharacterLocomotionTest, TheScreenSaysWhatItDoesOnlyWhileItDoesSomething) {
    auto screen = [this] {
        std::vector<std::string> lines;
        character.describeScreen(lines);
        return lines;
    };
    EXPECT_EQ(screen(), (std::vector<std::string>{"health 100/100"}));
    stick(0.0f, 1.0f);
    input.tapButton(VirtualInput::kLeftStickClick);
    character.jump();
    frames(2);
    EXPECT_EQ(screen(), (std::vector<std::string>{"health 100/100", "jumping, sprinting"}));
    stick(0.0f, 0.0f);
    // The second that follows gives the jump and the kick time to end, so the last screen names
    // the punch alone.
    character.animator()->setBool(CharacterController::kStrongAttack, true);
    seconds(1.0);
    character.takeDamage(30.0f);
    character.animator()->setBool(CharacterController::kWeakAttack, true);
    frames(2);
    EXPECT_EQ(screen(), (std::vector<std::string>{"health 70/100", "attack Punch0"}));
}

TEST_F(CharacterLocomotionTest, TheDeadDoNotWalk) {
    // Far more than the full 100, so the character is dead before the stick moves.
    character.takeDamage(1000.0f);
    stick(1.0f, 0.0f);
    seconds(0.5);
    EXPECT_EQ(at(), Vector3::zero());
    EXPECT_EQ(character.moveVelocity(), Vector3::zero());
}

}  // namespace
}  // namespace ot::test
