/*
 * Tests a dash that carries its object a set distance in a set time, started by the virtual dash
 * button and steered by the character's facing or the camera's view. The fixture sets those two
 * directions at right angles, so the end position tells which one was used, and wires start and
 * finish to a probe whose trace shows their order. A press takes effect in a frame run after it,
 * so tests press first and then advance. Later tests add a body, a ledge or a character controller
 * to tell a ground dash from an air dash.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class GroundDashTest : public EngineFixture {
protected:
    GroundDashTest() {
        // The character faces +x, the camera looks along +z: the two modes part ways.
        player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        camera.setTag(Camera::kMainCameraTag);
        camera.addComponent<Camera>();
        dash.distance = 5.0f;
        dash.onDashStart.wire(events, "takeText", std::string("start"));
        dash.onDashFinish.wire(events, "takeText", std::string("finish"));
        frames(1);
        // Drops whatever the setup and the first frame recorded, so that a trace holds just the
        // test's own events.
        trace.clear();
    }

    void pressDash() { VirtualInput::of(engine).tapButton(VirtualInput::kAirGroundDash); }
    Vector3 at() const { return player.transform().position(); }

    Probe& events = probeObject("Hud");
    GameObject& camera = engine.createObject("MainCamera");
    GameObject& player = engine.createObject("Player");
    GroundDash& dash = player.addComponent<GroundDash>();
};

TEST_F(GroundDashTest, ButtonDashCoversItsDistanceAtAnyFrameRate) {
    for (const double dt : {1.0 / 60.0, 1.0 / 30.0, 0.1}) {
        // Each round starts from the origin again, since the dash before left the character 5
        // units along.
        player.transform().setPosition(Vector3::zero());
        dash.setDirectionMode(DashDirection::Character);
        pressDash();
        frames(1, dt);
        EXPECT_TRUE(dash.isDashing()) << dt;
        EXPECT_GT(at().x, 0.0f) << dt;
        EXPECT_LT(at().x, 5.0f) << dt;
        seconds(0.5, dt);
        EXPECT_FALSE(dash.isDashing()) << dt;
        // The end must be the same for fine and coarse frames: a frame that runs past the dash's
        // end may not add distance beyond 5.
        EXPECT_TRUE(Vector3::approximately(at(), {5.0f, 0.0f, 0.0f})) << dt << " " << at().toString();
    }
}

TEST_F(GroundDashTest, ADashOfFifteenFramesEndsInItsFifteenthFrame) {
    dash.duration = 0.25f;
    int finishedAt = 0;
    dash.onDashFinish.addListener([&] { finishedAt = static_cast<int>(engine.clock().frameCount()); });
    pressDash();
    // The press is taken in the next frame, hence the plus one.
    const int pressedAt = static_cast<int>(engine.clock().frameCount()) + 1;
    frames(20);
    // Both end frames count: a first frame of 2 and a finish in 16 give 16 - 2 + 1 = 15. At a
    // sixtieth each, 15 frames make exactly 0.25 seconds, so a rounding error in the summed time
    // could show up here as 16.
    EXPECT_EQ(finishedAt - pressedAt + 1, 15);
}

TEST_F(GroundDashTest, DirectionModeChoosesFacingOrView) {
    struct Case {
        DashDirection mode;
        Vector3 end;
    };
    for (const Case c : {Case{DashDirection::Character, {5, 0, 0}}, Case{DashDirection::Camera, {0, 0, 5}}}) {
        player.transform().setPosition(Vector3::zero());
        // The dash turns the character, so its facing is set again for each case; otherwise a case
        // would start from the direction the last one left.
        player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        dash.setDirectionMode(c.mode);
        EXPECT_EQ(dash.directionMode(), c.mode);
        pressDash();
        seconds(0.5);
        EXPECT_TRUE(Vector3::approximately(at(), c.end)) << at().toString();
        // The character ends up facing where it dashed.
        EXPECT_TRUE(Vector3::approximately(player.transform().forward(), c.end * 0.2f));
    }
}

TEST_F(GroundDashTest, SceneSwitchSetsTheMode) {
    dash.setCharacterDirection(true);
    EXPECT_EQ(dash.directionMode(), DashDirection::Character);
    dash.setCharacterDirection(false);
    EXPECT_EQ(dash.directionMode(), DashDirection::Camera);
}

TEST_F(GroundDashTest, StartAndFinishOnceEachEvenWhenPressedDuringTheDash) {
    int finishes = 0;
    dash.onDashFinish.addListener([&] { ++finishes; });
    pressDash();
    frames(3);
    pressDash();
    seconds(0.5);
    EXPECT_EQ(trace.joined(), "Hud:text=start Hud:text=finish");
    EXPECT_EQ(finishes, 1);
    // The press made during the dash is dropped, not kept for later: the half second was long
    // enough for a second dash to have started.
    EXPECT_EQ(dash.dashCount(), 1);

    pressDash();
    seconds(0.5);
    EXPECT_EQ(dash.dashCount(), 2);
    EXPECT_EQ(finishes, 2);
}

TEST_F(GroundDashTest, DashCutShortStillFinishes) {
    struct Case {
        const char* how;
        // Plain function pointers are enough, because the lambdas below capture nothing.
        void (*cut)(GameObject&, GroundDash&);
    };
    const Case cases[] = {
        {"component off", [](GameObject&, GroundDash& d) { d.setEnabled(false); }},
        {"object inactive", [](GameObject& p, GroundDash&) { p.setActive(false); }},
    };
    for (const Case& c : cases) {
        trace.clear();
        pressDash();
        frames(2);
        c.cut(player, dash);
        EXPECT_FALSE(dash.isDashing()) << c.how;
        // The finish event has to come from inside the cut itself, as no frame runs between it and
        // this check.
        EXPECT_EQ(trace.joined(), "Hud:text=start Hud:text=finish") << c.how;
        // Both switches go back on whichever one was used, and a frame runs before the next press.
        player.setActive(true);
        dash.setEnabled(true);
        frames(1);
    }
}

TEST_F(GroundDashTest, ABadDistanceOrDurationIsRefusedAndAZeroDurationJumpsAtOnce) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float distance;
        float duration;
        bool dashes;
        float end;
    };
    // An infinite distance, a negative duration and a NaN duration are refused: no events, no
    // movement and a log line. A duration of 0 is valid and does everything in one frame, start,
    // jump to 5 and finish, so isDashing() is false in all four cases.
    for (const Case c :
         {Case{inf, 0.25f, false, 0.0f}, Case{5.0f, -1.0f, false, 0.0f},
          Case{5.0f, std::numeric_limits<float>::quiet_NaN(), false, 0.0f}, Case{5.0f, 0.0f, true, 5.0f}}) {
        Log::clear();
        trace.clear();
        player.transform().setPosition(Vector3::zero());
        dash.setDirectionMode(DashDirection::Character);
        dash.distance = c.distance;
        dash.duration = c.duration;
        pressDash();
        frames(1);
        EXPECT_FALSE(dash.isDashing()) << c.duration;
        EXPECT_EQ(trace.joined(), c.dashes ? "Hud:text=start Hud:text=finish" : "") << c.duration;
        EXPECT_EQ(Log::contains("refused"), !c.dashes) << c.duration;
        EXPECT_NEAR(at().x, c.end, 1e-4f) << c.duration;
    }
}

TEST_F(GroundDashTest, CameraModeWithoutCameraGoesTheCharactersWayAndSaysSoOnce) {
    camera.setActive(false);
    dash.setDirectionMode(DashDirection::Camera);
    for (int i = 0; i < 2; ++i) {
        pressDash();
        seconds(0.5);
    }
    // Two dashes of 5 along the character's +x facing add up to 10, while the warning is logged
    // for the first one alone.
    EXPECT_TRUE(Vector3::approximately(at(), {10.0f, 0.0f, 0.0f})) << at().toString();
    EXPECT_EQ(Log::count("no camera for a camera-relative dash"), 1u);
}

TEST_F(GroundDashTest, OffTheGroundItIsAnAirDashThatKeepsItsHeight) {
    auto& body = player.addComponent<Rigidbody>();
    player.transform().setPosition({0.0f, 3.0f, 0.0f});
    dash.setDirectionMode(DashDirection::Character);
    pressDash();
    frames(1);
    EXPECT_TRUE(dash.isAirDash());
    // Gravity is taken off the body while the air dash runs and given back at its end.
    EXPECT_FALSE(body.useGravity);
    seconds(0.5);
    EXPECT_TRUE(Vector3::approximately(at(), {5.0f, 3.0f, 0.0f})) << at().toString();
    EXPECT_TRUE(body.useGravity);

    dash.allowAirDash = false;
    pressDash();
    seconds(0.5);
    // The character is still in the air at height 3, so with air dashes disallowed the press
    // starts nothing and the count stays.
    EXPECT_EQ(dash.dashCount(), 1);
}

TEST_F(GroundDashTest, StandingOnACollidersTopIsTheGround) {
    GameObject& ledge = engine.createObject("Ledge");
    ledge.transform().setPosition({0.0f, 2.5f, 0.0f});
    // The box is 1 high and centred at 2.5, so its top is at 3.0, exactly where the character
    // stands.
    ledge.addComponent<BoxCollider>().size = {4.0f, 1.0f, 4.0f};
    player.transform().setPosition({0.0f, 3.0f, 0.0f});
    pressDash();
    frames(1);
    // Checked first, because isAirDash() being false would prove little if no dash had begun.
    EXPECT_TRUE(dash.isDashing());
    EXPECT_FALSE(dash.isAirDash());
}

TEST_F(GroundDashTest, TheCharacterControllerTellsGroundFromAirAndTheAirDashHoldsAgainstItsFall) {
    GameObject& fighter = ControllableCharacter::build(engine, "Fighter");
    auto& fighterDash = fighter.addComponent<GroundDash>();
    fighterDash.setDirectionMode(DashDirection::Character);
    fighterDash.distance = 5.0f;
    frames(1);
    auto& walker = *fighter.getComponent<CharacterController>();
    ASSERT_TRUE(walker.isGrounded());
    pressDash();
    frames(1);
    EXPECT_FALSE(fighterDash.isAirDash());
    seconds(0.5);

    walker.jump();
    // A few frames of rising take the fighter clear of the ground before the second press.
    frames(6);
    ASSERT_FALSE(walker.isGrounded());
    pressDash();
    frames(1);
    EXPECT_TRUE(fighterDash.isAirDash());
    const float height = fighter.transform().position().y;
    EXPECT_GT(height, 0.1f);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // The controller does its own falling, so switching off the body's gravity would not be
        // enough: the dash must hold the height against the controller too, frame after frame.
        EXPECT_FLOAT_EQ(fighter.transform().position().y, height) << i;
    }
    seconds(2.0);
    EXPECT_TRUE(walker.isGrounded());
    // The fighter was never turned and faces +z, so the ground dash and the air dash add up to 5 +
    // 5 = 10 along z.
    EXPECT_NEAR(fighter.transform().position().z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace ot::test
