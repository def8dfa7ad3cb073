/*
 * Runs a rideable horse, its AI, a rider and a rope through simulated frames and checks positions,
 * flags and the order of events. Input axes move the horse when it has a rider, the AI moves it
 * when it has none, and both end in the same transform. Events are wired to a probe whose notes
 * land in the shared trace, so a joined string shows what fired and in which order. The rider
 * cases build on the horse fixture and start with the rider out of reach. The rope case steps an
 * engine of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/BoolEvent.h"
#include "platform/animal/Rider.h"
#include "platform/character/CharacterController.h"
#include "platform/fx/Rope.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A horse at the origin facing +z (speed index 2: 4 m/s), its AI on its first child.
class AnimalControllerTest : public EngineFixture {
protected:
    // The AI is switched off before the first frame so that it cannot steer in tests about the
    // axes; a test that needs it turns it on. Clearing the trace afterwards leaves out whatever
    // the first frame noted.
    AnimalControllerTest() {
        horse.onMovingChanged.wire(hud, "takeBool");
        ai.setEnabled(false);
        frames(1);
        trace.clear();
    }
    void axis(const char* name, float value) { engine.input().setAxis(name, value); }

    Probe& hud = probeObject("Hud");
    // Declaration order matters here: the horse object must exist before the AI's object is made
    // as its child.
    GameObject& horseObject = engine.createObject("Horse");
    AnimalController& horse = horseObject.addComponent<AnimalController>();
    AnimalAIControl& ai = engine.createObject("HorseAI", &horseObject).addComponent<AnimalAIControl>();
    GameObject& rider = engine.createObject("Rider");
};

TEST_F(AnimalControllerTest, RiddenTheAxesDriveItAtTheSpeedOfItsIndexAndSprint) {
    axis(VirtualInput::kVertical, 1.0f);
    seconds(1.0);
    EXPECT_TRUE(Vector3::approximately(horseObject.transform().position(), {}, 1e-4f)) << "no rider, no ride";

    horse.setRider(&rider);
    struct Case {
        int index;
        bool sprint;
        float metresPerSecond;
    };
    // The vertical axis stays at 1 throughout, so the distance covered in one second equals the
    // speed. Index 2 gives 4 m/s and sprinting doubles it to 8; index 5 is the last of six speeds,
    // and index 9 is brought down to it, hence 10 m/s for both.
    for (const Case c : {Case{2, false, 4.0f}, Case{2, true, 8.0f}, Case{5, false, 10.0f}, Case{9, false, 10.0f}}) {
        horse.speedSets.front().StartVerticalIndex = c.index;
        horse.setSprint(c.sprint);
        const float before = horseObject.transform().position().z;
        seconds(1.0);
        EXPECT_NEAR(horseObject.transform().position().z - before, c.metresPerSecond, 0.01f) << c.index << c.sprint;
    }
    EXPECT_TRUE(Log::contains("speed index 9 is outside its 6 speeds; 5 taken"));
    // With the forward axis released, a full sideways axis turns the horse on the spot by about 90
    // degrees in a second.
    axis(VirtualInput::kVertical, 0.0f);
    axis(VirtualInput::kHorizontal, 1.0f);
    seconds(1.0);
    EXPECT_NEAR(horseObject.transform().eulerAngles().y, 90.0f, 1.0f);
    frames(1);
    // Four speeds in a row give a single true because the event reports changes, and turning on
    // the spot counts as not moving.
    EXPECT_EQ(trace.joined(), "Hud:bool=true Hud:bool=false");
}

TEST_F(AnimalControllerTest, TheSprintIsHeardFromItsEventWhileEnabled) {
    BoolEvent sprint("setSprint");
    horse.setEnabled(false);
    // The event is assigned while the controller is off, and the enable that follows starts the
    // listening. After the disable a raise no longer gets through.
    horse.sprintSwitch = &sprint;
    horse.setEnabled(true);
    sprint.raise(true);
    EXPECT_TRUE(horse.sprint());
    sprint.raise(false);
    EXPECT_FALSE(horse.sprint());
    horse.setEnabled(false);
    sprint.raise(true);
    EXPECT_FALSE(horse.sprint());
}

TEST_F(AnimalControllerTest, AnAISprintLastsTheWholeSecondsDrawn) {
    for (int drawn = AnimalController::kAISprintMinSeconds; drawn <= AnimalController::kAISprintMaxSeconds; ++drawn) {
        engine.random().scriptInt(drawn);
        horse.sprintAIForSomeTime();
        // The sprint is sampled 0.05 s on either side of its end: for a draw of 3 it is still on
        // at 2.95 s and off at 3.05 s.
        seconds(drawn - 0.05);
        EXPECT_TRUE(horse.sprint()) << drawn;
        seconds(0.1);
        EXPECT_FALSE(horse.sprint()) << drawn;
    }
    // Unscripted draws stay inside 3 to 9 seconds.
    for (int i = 0; i < 50; ++i) {
        horse.sprintAIForSomeTime();
        // 2.95 s lies just below the shortest draw, and 2.95 + 6.1 = 9.05 s just above the
        // longest. Each round therefore ends with its sprint over, and the next starts from rest.
        seconds(2.95);
        EXPECT_TRUE(horse.sprint());
        seconds(6.1);
        EXPECT_FALSE(horse.sprint());
    }
}

TEST_F(AnimalControllerTest, OfTwoAISprintsTheFirstStopEndsBoth) {
    engine.random().scriptInt(3);
    horse.sprintAIForSomeTime();
    // The second call does not cancel the stop of the first, so the sprint ends after 3 s although
    // the later draw was 8.
    engine.random().scriptInt(8);
    horse.sprintAIForSomeTime();
    seconds(3.1);
    EXPECT_FALSE(horse.sprint());
}

TEST_F(AnimalControllerTest, TheDelayedSelfDisable) {
    struct Case {
        float delay;
        double offAfter;
    };
    // A delay of zero or less switches the controller off inside the call, with no frame in
    // between. A delay of 2 leaves it on at 1.95 s and off at 2.05 s.
    for (const Case c : {Case{0.0f, 0.0}, Case{-1.0f, 0.0}, Case{2.0f, 2.0}}) {
        horse.setEnabled(true);
        horse.disableAfter(c.delay);
        if (c.offAfter == 0.0) {
            EXPECT_FALSE(horse.enabled()) << c.delay;
            continue;
        }
        seconds(c.offAfter - 0.05);
        EXPECT_TRUE(horse.enabled()) << c.delay;
        seconds(0.1);
        EXPECT_FALSE(horse.enabled()) << c.delay;
    }
}

TEST_F(AnimalControllerTest, TheAILeadsTheFreeAnimalToItsTargetAndStopsShort) {
    GameObject& goal = engine.createObject("Goal");
    goal.transform().setPosition({0.0f, 0.0f, 20.0f});
    ai.setEnabled(true);
    for (int i = 0; i < 10; ++i) ai.setTarget(&goal);  // the same target every frame changes nothing
    // Two seconds at 4 m/s make 8 m. Ten more would carry it far past the goal at 20, so the next
    // position shows the halt at the stopping distance.
    seconds(2.0);
    EXPECT_NEAR(horseObject.transform().position().z, 8.0f, 0.05f);
    seconds(10.0);
    EXPECT_NEAR(horseObject.transform().position().z, 20.0f - ai.stoppingDistance, 0.01f);

    // A ridden animal is the rider's.
    horse.setRider(&rider);
    // The goal is now behind the horse with the AI still enabled; staying at z = 17 shows that a
    // rider overrules it.
    goal.transform().setPosition({0.0f, 0.0f, -20.0f});
    seconds(1.0);
    EXPECT_NEAR(horseObject.transform().position().z, 17.0f, 0.01f);
}

TEST_F(AnimalControllerTest, GravityBringsItDownAndTheResetEndsAFall) {
    horseObject.transform().setPosition({0.0f, 5.0f, 0.0f});
    seconds(1.0);
    EXPECT_FLOAT_EQ(horseObject.transform().position().y, 0.0f);
    horseObject.transform().setPosition({0.0f, 50.0f, 0.0f});
    seconds(0.5);
    // The reset comes after half a second of falling. The height then changes by less than 1 cm in
    // the next frame, so the speed gathered on the way down is gone.
    horse.resetGravity();
    const float y = horseObject.transform().position().y;
    frames(1);
    EXPECT_NEAR(horseObject.transform().position().y, y, 0.01f);
}

// A rider tagged "Player" with a controller; the horse offers itself within 3 m.
class RiderTest : public AnimalControllerTest {
protected:
    // The base constructor has already run its frame when this body starts. At 10 m the rider is
    // outside the reach of 3 m, so mounting fails until a test moves it closer or goes round the
    // reach check.
    RiderTest() {
        horse.mountReach = 3.0f;
        horse.onRiderInReach.wire(hud, "takeBool");
        rider.setTag("Player");
        rider.transform().setPosition({10.0f, 0.0f, 0.0f});
        rider.addComponent<CharacterController>();
        seat.storedMount = &horse;
        seat.onMount.wire(hud, "takeObject");
        seat.onDismount.wire(hud, "takeObject");
        frames(1);
        trace.clear();
    }
    Rider& seat = rider.addComponent<Rider>();
};

TEST_F(RiderTest, MountingNeedsReachAndTheWorldAndSeatsTheRider) {
    seat.mount();
    EXPECT_FALSE(seat.isMounted()) << "out of reach";
    // Reach is worked out as frames run, so the move needs one before mounting can succeed.
    rider.transform().setPosition({2.0f, 0.0f, 0.0f});
    frames(1);
    rider.setActive(false);
    seat.mount();
    EXPECT_FALSE(seat.isMounted()) << "out of the world";
    rider.setActive(true);
    frames(1);
    seat.mount();
    ASSERT_TRUE(seat.isMounted());
    EXPECT_EQ(horse.rider().get(), &rider);
    EXPECT_FALSE(rider.getComponent<CharacterController>()->enabled());
    // No frame runs while the rider is inactive. The trace holds one true for reach, then false,
    // then the mount itself.
    EXPECT_EQ(trace.joined(), "Hud:bool=true Hud:bool=false Hud:object=Horse");

    horseObject.transform().setPosition({0.0f, 0.0f, 6.0f});
    frames(1);
    // The seat is 1.2 m above the horse's origin, and the rider is carried along when the horse
    // moves.
    EXPECT_TRUE(Vector3::approximately(rider.transform().position(), {0.0f, 1.2f, 6.0f}, 1e-4f));
    trace.clear();
    seat.dismount();
    EXPECT_FALSE(seat.isMounted());
    EXPECT_FALSE(horse.ridden());
    EXPECT_TRUE(rider.getComponent<CharacterController>()->enabled());
    // Dismounting sets the rider down in the same call, 1.5 m to the side at the horse's own
    // height. The second dismount below finds nobody seated and fires no event.
    EXPECT_TRUE(Vector3::approximately(rider.transform().position(), {-1.5f, 0.0f, 6.0f}, 1e-4f));
    seat.dismount();
    EXPECT_EQ(trace.joined(), "Hud:object=Horse");
}

// "am" runs in the first frame's delayed calls, after every object's first-frame step.
TEST_F(RiderTest, StartMountedSeatsTheRiderAfterEveryFirstFrame) {
    GameObject& later = engine.createObject("LaterRider");
    // Made inactive so that the fields are in place before the component wakes. The probe object
    // is activated after the rider, so its start standing before the tick in the trace shows that
    // mounting waited for it.
    later.setActive(false);
    auto& lateSeat = later.addComponent<Rider>();
    lateSeat.storedMount = &horse;
    lateSeat.startMounted = true;
    lateSeat.mountReach = 0.0f;  // the start-mounted procedure needs no reach
    GameObject& afterIt = engine.createObject("AfterIt");
    afterIt.setActive(false);
    Probe& probe = afterIt.addComponent<Probe>(&trace, "AfterIt");
    lateSeat.onMount.wire(probe, "tick");
    later.setActive(true);
    afterIt.setActive(true);
    frames(1);
    EXPECT_TRUE(lateSeat.isMounted());
    EXPECT_EQ(trace.joined(), "AfterIt:awake AfterIt:enable AfterIt:start AfterIt:tick");

    // Without the switch nothing happens.
    lateSeat.dismount();
    seat.startMounted = false;
    frames(2);
    EXPECT_FALSE(seat.isMounted());
}

TEST_F(RiderTest, ARiderTakenOutOfTheWorldFreesItsMount) {
    // The rider is still 10 m away, so this way of mounting does not ask for reach. Deactivating
    // it then frees the horse within the call, without a frame.
    seat.mountInstantly();
    ASSERT_TRUE(horse.ridden());
    rider.setActive(false);
    EXPECT_FALSE(horse.ridden());
    EXPECT_FALSE(seat.isMounted());
    EXPECT_EQ(Rider::mountOf(rider), nullptr);
}

TEST(RopeTest, TheFarEndFollowsItsTargetAfterEachFrame) {
    Engine engine;
    GameObject& wild = engine.createObject("Wild");
    Rope& rope = engine.createObject("Rope", &wild).addComponent<Rope>();
    GameObject& tie = engine.createObject("Tie");
    tie.transform().setPosition({3.0f, 0.0f, 4.0f});
    EXPECT_FALSE(rope.attached());
    EXPECT_FLOAT_EQ(rope.length(), 0.0f);
    // Following measures at once: from the origin to (3, 0, 4) is 5. A later move of the target
    // shows up after the next step.
    rope.follow(&tie);
    EXPECT_FLOAT_EQ(rope.length(), 5.0f);
    tie.transform().setPosition({0.0f, 0.0f, 10.0f});
    engine.step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(rope.length(), 10.0f);
    // The destroyed target gets two steps before the rope is asked, which then reads as unattached
    // with length 0, as it did at the start.
    engine.destroy(&tie);
    engine.step(1.0 / 60.0);
    engine.step(1.0 / 60.0);
    EXPECT_FALSE(rope.attached());
    EXPECT_FLOAT_EQ(rope.length(), 0.0f);
}

}  // namespace
}  // namespace ot::test
