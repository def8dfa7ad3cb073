/*
 * Rides a tagged body into a wild horse's range and checks when the horse counts as caught. Five
 * unbroken seconds in range, while the bridge says the player is riding, fill a bar, raise one
 * event, report one achievement, show the rope and switch on the AI that follows the player's
 * horse. The hub, bridge and stamina controller are set as shared instances by hand, because
 * HorseCatching finds the player's horse, the riding state and the rope's attach point through
 * them. The remaining tests break off the ride, withhold a condition or take one of those
 * instances away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/horses/HorseCatching.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/fx/Rope.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Adds one for each line that holds the fragment, so a line with the fragment twice still counts
// once.
int linesWith(const std::string& fragment) {
    int n = 0;
    for (const LogLine& line : Log::lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

// A wild horse at the origin with a 5 m range; the rider starts far away. The hub, the bridge and
// the stamina controller never wake: they stand in as the scene's instances.
class HorseCatchingTest : public EngineFixture {
protected:
    HorseCatchingTest() {
        // The object has to be inactive before the components are added, or they would wake as
        // they are added.
        asleep.setActive(false);
        hub = &asleep.addComponent<GameController>();
        bridge = &asleep.addComponent<PlayerAndHorseBridge>();
        stamina = &asleep.addComponent<PlayerHorseStaminaController>();
        GameController::instance = hub;
        PlayerAndHorseBridge::instance = bridge;
        PlayerHorseStaminaController::instance = stamina;
        hub->Horse = &playerHorse;
        stamina->horseAttachPoint = &attachPoint;
        // Riding is one of the conditions for a catch, so it is on by default and the test on foot
        // turns it off.
        bridge->isOnHorse = true;

        rider.setTag("Player");
        rider.addComponent<SphereCollider>().radius = 0.5f;
        rider.transform().setPosition({50.0f, 0.0f, 0.0f});
        playerHorse.transform().setPosition({50.0f, 0.0f, 0.0f});

        auto& range = wild.addComponent<SphereCollider>();
        range.isTrigger = true;
        range.radius = 5.0f;
        // The AI and the rope both start switched off, so finding them on later shows that the
        // catch did it.
        ai.setEnabled(false);
        ropeObject.setActive(false);
        catching.animalAI = &ai;
        catching.animalHorse = &animal;
        catching.ropeConnection = &rope;
        catching.HorseCatchingObject = &display;
        catching.horseCatchingSlider = &bar;
        catching.onHorseCatchedEvent.wire(listener, "tick");
        // One frame lets the components start with their fields already set. The trace is cleared
        // after it, so what it holds later comes from the test itself.
        frames(1);
        trace.clear();
    }
    // The instances are static and outlive the fixture. Left set, they would point into a
    // destroyed engine when the next test starts.
    ~HorseCatchingTest() override {
        GameController::instance = nullptr;
        PlayerAndHorseBridge::instance = nullptr;
        PlayerHorseStaminaController::instance = nullptr;
    }

    // Two metres is inside the 5 m range and fifty is far outside it. The change is seen on the
    // following frames, not in this call.
    void ride(GameObject& who, bool in) { who.transform().setPosition(in ? Vector3{2, 0, 0} : Vector3{50, 0, 0}); }

    // The order matters: a parent such as the player's horse, the wild horse or the display has to
    // exist before the children and components that take it.
    GameObject& asleep = engine.createObject("Hub");
    GameController* hub = nullptr;
    PlayerAndHorseBridge* bridge = nullptr;
    PlayerHorseStaminaController* stamina = nullptr;
    GameObject& playerHorse = engine.createObject("Horse");
    GameObject& attachPoint = engine.createObject("HorseAttachPoint", &playerHorse);
    GameObject& rider = engine.createObject("Rider");
    Probe& listener = probeObject("Listener");
    GameObject& wild = engine.createObject("WildHorse");
    AnimalController& animal = wild.addComponent<AnimalController>();
    AnimalAIControl& ai = engine.createObject("WildHorseAI", &wild).addComponent<AnimalAIControl>();
    GameObject& ropeObject = engine.createObject("Rope", &wild);
    Rope& rope = ropeObject.addComponent<Rope>();
    GameObject& display = engine.createObject("Catching");
    Slider& bar = engine.createObject("Bar", &display).addComponent<Slider>();
    HorseCatching& catching = wild.addComponent<HorseCatching>();
};

TEST_F(HorseCatchingTest, FiveSecondsInRangeCatchTheHorseAndRopeItToThePlayersHorse) {
    // The fixture leaves the display active, so it was HorseCatching that hid it at its start and
    // set the bar's maximum to 100.
    EXPECT_FALSE(display.activeSelf());
    EXPECT_FLOAT_EQ(bar.maxValue(), 100.0f);
    ride(rider, true);
    seconds(4.0);
    EXPECT_TRUE(display.activeSelf());
    EXPECT_GT(bar.value(), 50.0f);
    EXPECT_FALSE(catching.caught());
    EXPECT_EQ(linesWith("id5"), 0);
    // The two extra frames allow for the entry being noticed a frame late and for rounding of the
    // five seconds.
    seconds(1.0 + 2 * kFrame);
    EXPECT_TRUE(catching.caught());
    EXPECT_EQ(linesWith("achievement id5 reported"), 1);
    EXPECT_EQ(trace.joined(), "Listener:tick");
    EXPECT_FALSE(display.activeSelf());
    EXPECT_TRUE(ropeObject.activeSelf());
    // The rope runs to the attach point on the player's horse, while the AI below follows the
    // horse itself.
    EXPECT_EQ(rope.followTarget().get(), &attachPoint);
    EXPECT_TRUE(ai.enabled());
    EXPECT_EQ(animal.speedSets.front().StartVerticalIndex, HorseCatching::kCaughtSpeedIndex);
    EXPECT_EQ(ai.target().get(), &playerHorse);
}

TEST_F(HorseCatchingTest, LeavingAfterFourSecondsLosesTheProgress) {
    ride(rider, true);
    seconds(4.0);
    ride(rider, false);
    frames(2);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    EXPECT_FALSE(display.activeSelf());
    seconds(2.0);
    EXPECT_FALSE(catching.caught());

    // A new ride needs the full five seconds: 4.5 aren't enough and 5.1 are. Had the earlier four
    // been kept, the horse would have been caught after one more.
    ride(rider, true);
    seconds(4.5);
    EXPECT_FALSE(catching.caught());
    seconds(0.6);
    EXPECT_TRUE(catching.caught());
}

TEST_F(HorseCatchingTest, OnFootOrUntaggedNothingStarts) {
    struct Case {
        const char* what;
        bool riding;
        const char* tag;
    };
    for (const Case c : {Case{"on foot", false, "Player"}, Case{"not the player", true, "Untagged"}}) {
        bridge->isOnHorse = c.riding;
        rider.setTag(c.tag);
        ride(rider, true);
        // Six seconds are more than a catch needs, so a ride wrongly accepted would have finished
        // by now.
        seconds(6.0);
        EXPECT_FALSE(display.activeSelf()) << c.what;
        EXPECT_FALSE(catching.caught()) << c.what;
        // The rider leaves and two frames pass, so the next case begins with a fresh entry.
        ride(rider, false);
        frames(2);
    }
}

TEST_F(HorseCatchingTest, TwoEntriesCatchOnce) {
    GameObject& second = engine.createObject("SecondCollider");
    second.setTag("Player");
    second.addComponent<SphereCollider>().radius = 0.5f;
    second.transform().setPosition({50.0f, 0.0f, 0.0f});
    ride(rider, true);
    seconds(1.0);
    ride(second, true);
    // The first body has now been in range for seven seconds and the second for six. Two separate
    // counts would both have finished and raised the event twice.
    seconds(6.0);
    EXPECT_TRUE(catching.caught());
    EXPECT_EQ(trace.joined(), "Listener:tick");
    EXPECT_EQ(linesWith("achievement id5 reported"), 1);
    // Once caught, leaving and entering change nothing.
    ride(rider, false);
    frames(2);
    ride(rider, true);
    seconds(6.0);
    EXPECT_EQ(trace.joined(), "Listener:tick");
    EXPECT_FALSE(display.activeSelf());
}

TEST_F(HorseCatchingTest, TheCaughtHorseFollowsThePlayersHorseWhereverItGoes) {
    ride(rider, true);
    seconds(5.2);
    ASSERT_TRUE(catching.caught());
    // The horse jumps from (50, 0, 0) to (-40, 0, 30), so the wild horse can end up beside it only
    // by following the target as it moves.
    playerHorse.transform().setPosition({-40.0f, 0.0f, 30.0f});
    seconds(8.0);
    EXPECT_LE(Vector3::distance(wild.transform().position(), playerHorse.transform().position()),
              ai.stoppingDistance + 0.01f);
    EXPECT_TRUE(Vector3::approximately(rope.endPoint(), attachPoint.transform().position(), 1e-4f));

    // Without the player's horse the follow waits, with one line.
    hub->Horse = nullptr;
    const Vector3 stayed = wild.transform().position();
    seconds(1.0);
    // The small tolerance leaves room for the horse to come to rest. A horse still following would
    // cover far more in a second.
    EXPECT_TRUE(Vector3::approximately(wild.transform().position(), stayed, 0.2f));
    EXPECT_EQ(linesWith("no player's horse to follow"), 1);
}

TEST_F(HorseCatchingTest, WithoutAStaminaControllerTheRopeStaysLoose) {
    // The attach point is read from this instance, so without it the rope is shown but has nothing
    // to hold on to. The catch itself still goes through.
    PlayerHorseStaminaController::instance = nullptr;
    ride(rider, true);
    seconds(5.2);
    EXPECT_TRUE(catching.caught());
    EXPECT_TRUE(ropeObject.activeSelf());
    EXPECT_FALSE(rope.attached());
    EXPECT_EQ(linesWith("no stamina controller; the rope stays loose"), 1);
}

}  // namespace
}  // namespace ot::test
