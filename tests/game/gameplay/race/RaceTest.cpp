/*
 * Drives the horse-race gameplay through a headless set of engine objects and checks positions,
 * results, payouts, pickups and hurdle chances. The base fixture wires one race controller, its
 * HUD and the player's horse; each test then asks for a level, which is assembled switched off and
 * turned on so its set-up runs. Starting a race calls the end-of-countdown handler directly, after
 * which tests move horses into checkpoint triggers and step frames. Outcomes are read from HUD
 * texts, log lines, an event counter and the saved preferences that hold the cash and the giver's
 * level. A second fixture adds a stamina pickup and riders on top of the same base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/race/Car.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/race/PlayerHitChances.h"
#include "game/gameplay/race/RaceHurdle.h"
#include "game/gameplay/race/RaceManager.h"
#include "game/gameplay/race/RaceStaminaRefiller.h"
#include "game/gameplay/tasks/MyWaypoint.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr float kSpacing = 50.0f;  // between checkpoints along +x, so a horse is in one at a time
// Compared letter for letter with the result text, so the spelling here has to match what the
// controller produces.
const char* const kFirstPlace = "Congratz! Ranked 1st in the horse race.";

// The race controller with its HUD, the hub with the player's horse, and a race level built on
// demand: checkpoints along +x, guide waypoints, poles, pickups and AI horses.
class RaceTest : public EngineFixture {
protected:
    // Builds what outlives a single race: the hub, the player's horse and the HUD. Levels come
    // later through race(), so one test can run several races against the same controller and
    // horse.
    RaceTest() {
        GameObject& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hubObject.setActive(true);
        horse = &racer("Horse", true);
        // Must be set before a level is built, because the race takes its first racer from the
        // hub's horse.
        hub->Horse = horse;

        GameObject& hud = engine.createObject("RaceHUD");
        canvas = &hud.addComponent<Canvas>();
        races = &engine.createObject("HorseRacingController").addComponent<HorseRacingController>();
        races->RacingCanvas = canvas;
        races->LapText = &readout("LapText", hud, lapText);
        races->PosText = &readout("PosText", hud, posText);
        races->countDownPanel = &engine.createObject("CountDown", &hud);
        races->raceFinishPanel = &engine.createObject("RaceFinishPanel", &hud);
        races->raceResultsText =
            &engine.createObject("RaceResultsText", races->raceFinishPanel.get()).addComponent<Text>();
        // Starts hidden so that a test finding it active knows the race result switched it on.
        races->raceFinishPanel->setActive(false);
        // Counts raised events, not races: calling raceFinished four times on one race adds four.
        races->RaceFinishedEvent.addListener([this] { ++finishedEvents; });
    }

    // Makes a holder that starts inactive with the Text on a child. The controller gets the holder
    // to show or hide, while the caller's pointer is filled with the child's Text, so visibility
    // and wording can be checked separately.
    GameObject& readout(const char* name, GameObject& hud, Text*& text) {
        GameObject& o = engine.createObject(name, &hud);
        text = &engine.createObject(std::string(name) + "Value", &o).addComponent<Text>();
        o.setActive(false);
        return o;
    }

    // A horse with a tracker and the trigger it meets checkpoints with; an AI horse also has its
    // animal controller and the AI control on its first child.
    GameObject& racer(const std::string& name, bool player) {
        GameObject& o = engine.createObject(name);
        // Twenty units before the first checkpoint at x = 0. With a radius of 0.5 the horse
        // touches no gate until a test moves it there.
        o.transform().setPosition({-20.0f, 0.0f, 0.0f});
        auto& body = o.addComponent<SphereCollider>();
        body.isTrigger = true;
        body.radius = 0.5f;
        Car& car = o.addComponent<Car>();
        car.isPlayer = player;
        if (!player) {
            o.addComponent<AnimalController>();
            // Has to be created before the two label objects, since the AI control is looked up on
            // the first child.
            engine.createObject(name + "AI", &o).addComponent<AnimalAIControl>();
            car.PosText = &engine.createObject(name + "Place", &o).addComponent<Text>();
            car.AlpText = &engine.createObject(name + "Suffix", &o).addComponent<Text>();
        }
        return o;
    }

    // Level recipe with defaults for a plain four-gate race; tests name just the fields they
    // change. Zero laps means a course that ends at its last checkpoint, while one or more means a
    // circuit that ends back at checkpoint 1.
    struct Track {
        int checkpoints = 4;
        int laps = 1;
        int pickups = 0;
        int pickupsShown = 3;
        int guides = 0;
        int poles = 0;
        int aiHorses = 0;
    };

    // Created inactive and switched on, so its creation step sees every field, as a level template does.
    RaceManager& race(const Track& t) {
        GameObject& level = engine.createObject("RaceLevel" + std::to_string(++levels));
        level.setActive(false);
        // The level is still inactive here, so the lists, parents and listener below can be filled
        // in before set-up reads them.
        RaceManager& rm = level.addComponent<RaceManager>();
        rm.totalLaps = t.laps;
        rm.noOfPickupsToShow = t.pickupsShown;
        GameObject& checkpoints = engine.createObject("Checkpoints", &level);
        for (int i = 0; i < t.checkpoints; ++i) {
            // Gates get letters, GateA, GateB and so on, so that a later name such as "3" can only
            // come from the level's own numbering. Letters stay within A to Z for up to 26 gates.
            GameObject& cp = engine.createObject("Gate" + std::string(1, static_cast<char>('A' + i)), &checkpoints);
            cp.setTag("Checkpoint");
            // Checkpoint n sits at x = 50 * (n - 1): the first at 0, the third at 100.
            cp.transform().setPosition({kSpacing * static_cast<float>(i), 0.0f, 0.0f});
            auto& box = cp.addComponent<BoxCollider>();
            box.isTrigger = true;
            // Thin along the track and wide across it. A horse parked halfway between two gates is
            // 25 units from both, well clear of either box.
            box.size = {1.0f, 4.0f, 20.0f};
        }
        rm.parentPositionSystem = &checkpoints;
        // With zero pickups the parent stays unset, which exercises set-up without a pickup list
        // rather than with an empty one.
        if (t.pickups > 0) {
            GameObject& pickups = engine.createObject("Pickups", &level);
            for (int i = 0; i < t.pickups; ++i) engine.createObject("Pickup" + std::to_string(i), &pickups);
            rm.pickupsParent = &pickups;
        }
        if (t.guides > 0) {
            GameObject& guides = engine.createObject("Guides", &level);
            for (int i = 0; i < t.guides; ++i) {
                engine.createObject("Guide" + std::to_string(i), &guides).addComponent<MyWaypoint>();
            }
            rm.parentWaypointsListOfPlayer = &guides;
        }
        for (int i = 0; i < t.poles; ++i) {
            auto& pole = engine.createObject("Pole" + std::to_string(i), &level).addComponent<TweenAnimation>();
            pole.type = TweenAnimationType::Rotate;
            // The pole's open pose is no rotation. Autoplay is off so the pole stays closed until
            // the race starts.
            pole.endValue = Vector3::zero();
            pole.autoPlay = false;
            rm.allPoles.emplace_back(&pole);
        }
        for (int i = 0; i < t.aiHorses; ++i) {
            GameObject& ai = racer("AIHorse" + std::to_string(i + 1), false);
            ai.transform().setParent(&level.transform());
            rm.allAIHorsesList.emplace_back(&ai);
        }
        // Added before activation or the event would be missed. It stores the checkpoint total as
        // it stands when the event fires, so a value of -1 means never raised and a full count
        // means numbering was already done.
        rm.eventToCallAtAwake.addListener([this, &rm] { awakeSawCheckpoints = rm.totalWayPointsOfPositionSystem; });
        // Activation triggers the set-up; the frame after it lets the new objects settle before a
        // test touches them.
        level.setActive(true);
        frames(1);
        return rm;
    }

    // Skips the countdown's waiting time by calling its finish handler straight away, which starts
    // the trackers.
    RaceManager& startedRace(const Track& t) {
        RaceManager& rm = race(t);
        races->onCountDownFinish();
        return rm;
    }

    GameObject& checkpoint(RaceManager& rm, int n) {
        // Checkpoints are numbered from 1 and children from 0, so checkpoint 1 is child 0. Looking
        // up by position works whether or not the gates have been renamed.
        return rm.parentPositionSystem->transform().child(static_cast<std::size_t>(n - 1))->gameObject();
    }
    // Puts the horse in checkpoint n for the next physics step.
    void cross(RaceManager& rm, GameObject& who, int n) {
        // The first frame runs with the horse inside the trigger, so the crossing registers.
        who.transform().setPosition(checkpoint(rm, n).transform().position());
        frames(1);
        // Then it is parked midway to the next gate and stepped again, so it leaves the trigger
        // and a later visit counts as a new entry. For n = 3 it goes to x = 100 and then 125.
        who.transform().setPosition({kSpacing * static_cast<float>(n - 1) + kSpacing / 2.0f, 0.0f, 0.0f});
        frames(1);
    }
    // Both ends are included, and gates are visited in rising order, which is what the in-order
    // tracking needs.
    void crossAll(RaceManager& rm, GameObject& who, int from, int to) {
        for (int n = from; n <= to; ++n) cross(rm, who, n);
    }
    Car& car(GameObject& o) { return *o.getComponent<Car>(); }

    // A giver in the middle of a race level worth `reward`, and the wallet it pays into.
    void taskRunning(int reward = 100) {
        // The wallet has to exist for a reward to be paid; tests that leave this helper out run
        // without a giver.
        engine.createObject("ComboPointsController").addComponent<ComboPointsController>();
        GameObject& tasksObject = engine.createObject("TaskGiverController");
        auto& tasks = tasksObject.addComponent<TaskGiverController>();
        giver = &engine.createObject("RaceMaster", &tasksObject).addComponent<TaskGiver>();
        // Two levels, so finishing one leaves a next level to advance to and the saved level can
        // move from 0 to 1.
        giver->taskLevelsList = {[](Engine& e) -> GameObject& { return e.createObject("L0"); },
                                 [](Engine& e) -> GameObject& { return e.createObject("L1"); }};
        auto& data = engine.createObject("RaceTaskData").addComponent<TaskData>();
        data.taskReward = reward;
        giver->currentTaskData = &data;
        tasks.CurrentTaskGiver = giver;
    }
    int cash() { return engine.prefs().getInt(ComboPointsController::kCashKey, 0); }
    int savedLevel() { return engine.prefs().getInt(giver->savedTaskLevelKey(), 0); }
    // Counts log lines that contain the text, not occurrences within a line, and covers everything
    // since the last Log::clear().
    static int count(const std::string& text) {
        int n = 0;
        for (const LogLine& line : Log::lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    GameController* hub = nullptr;
    GameObject* horse = nullptr;
    Canvas* canvas = nullptr;
    HorseRacingController* races = nullptr;
    Text* lapText = nullptr;
    Text* posText = nullptr;
    TaskGiver* giver = nullptr;
    int finishedEvents = 0;
    int awakeSawCheckpoints = -1;
    int levels = 0;
};

// ---- set-up -------------------------------------------------------------------------------

TEST_F(RaceTest, PickupsShownAreDistinctAndNeverMoreThanExist) {
    struct Case {
        int pickups, asked, shown;
        bool warned;
    };
    // Covers fewer asked than exist, exactly as many, too many and no pickups at all. Asking 3 of
    // 2 shows 2 and logs one warning; asking 3 of none shows nothing and logs nothing.
    for (const Case c : {Case{6, 3, 3, false}, Case{3, 3, 3, false}, Case{2, 3, 2, true}, Case{0, 3, 0, false}}) {
        Log::clear();
        RaceManager& rm = race({.pickups = c.pickups, .pickupsShown = c.asked});
        int shown = 0;
        if (GameObject* parent = rm.pickupsParent.get()) {
            for (Transform* child : parent->transform().children()) shown += child->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.pickups << " pickups, " << c.asked << " asked";
        EXPECT_EQ(count("RaceManager: more stamina pickups asked than exist"), c.warned ? 1 : 0) << c.pickups;
    }
}

TEST_F(RaceTest, APickupDrawnTwiceIsDrawnAgain) {
    // Traced draws: 2 is taken, the second 2 is rejected, 5 is taken, 2 is rejected again, and 0
    // completes the three. The names are then collected in child order, giving 0, 2, 5 rather than
    // draw order.
    for (int v : {2, 2, 5, 2, 0}) engine.random().scriptInt(v);
    RaceManager& rm = race({.pickups = 6, .pickupsShown = 3});
    std::vector<std::string> shown;
    for (Transform* child : rm.pickupsParent->transform().children()) {
        if (child->gameObject().activeSelf()) shown.push_back(child->gameObject().name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Pickup0", "Pickup2", "Pickup5"}));
}

TEST_F(RaceTest, SetUpNumbersCheckpointsChainsGuidesAndClosesPoles) {
    // Twelve gates reach two-digit names, so the numbering is checked past 9.
    RaceManager& rm = race({.checkpoints = 12, .guides = 3, .poles = 2});
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(checkpoint(rm, n).name(), std::to_string(n));
    EXPECT_EQ(rm.totalWayPointsOfPositionSystem, 12);
    EXPECT_EQ(rm.lastWaypointOfPositionSystem->name(), "12");
    EXPECT_EQ(awakeSawCheckpoints, 12) << "raised after the set-up";

    ASSERT_EQ(rm.allWaypointsListOfPlayer.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const MyWaypoint* w = rm.allWaypointsListOfPlayer[i]->getComponent<MyWaypoint>();
        EXPECT_FALSE(rm.allWaypointsListOfPlayer[i]->activeSelf());
        // Each guide points to the following one and the last points to nothing, which ends the
        // chain.
        const MyWaypoint* next = i < 2 ? rm.allWaypointsListOfPlayer[i + 1]->getComponent<MyWaypoint>() : nullptr;
        EXPECT_EQ(w->nextWaypoint.get(), next) << i;
    }
    for (const auto& pole : rm.allPoles) {
        const Vector3 e = pole->transform().localRotation().eulerAngles();
        // Compared as an angle between rotations, because Euler angles near -90 degrees can be
        // written in several equal ways. The x angle is printed just to help read a failure.
        EXPECT_NEAR(Quaternion::angle(pole->transform().localRotation(), Quaternion::euler(-90.0f, 0.0f, 0.0f)), 0.0f,
                    0.01f)
            << e.x;
    }

    // Starting the race reveals only the first guide and sets the poles turning; the wait below
    // gives the rotation time to finish.
    races->onCountDownFinish();
    EXPECT_TRUE(rm.allWaypointsListOfPlayer[0]->activeSelf());
    EXPECT_FALSE(rm.allWaypointsListOfPlayer[1]->activeSelf());
    seconds(1.5);
    for (const auto& pole : rm.allPoles) {
        EXPECT_NEAR(Quaternion::angle(pole->transform().localRotation(), Quaternion::identity()), 0.0f, 0.01f);
    }
}

TEST_F(RaceTest, RacersAreThePlayersHorseThenTheAIHorses) {
    RaceManager& rm = race({.aiHorses = 2});
    ASSERT_EQ(rm.allCars.size(), 3u);
    EXPECT_EQ(rm.allCars[0].get(), &car(*horse));
    EXPECT_EQ(rm.allCars[1].get(), &car(*rm.allAIHorsesList[0]));
    EXPECT_EQ(rm.allCars[2].get(), &car(*rm.allAIHorsesList[1]));
}

// ---- the HUD ------------------------------------------------------------------------------

TEST_F(RaceTest, TheLapTextShowsOnlyOnACircuit) {
    // A zero-lap course has no laps to count, so only the place is shown. Ending it must hide the
    // HUD again before the circuit below starts.
    RaceManager& course = startedRace({.laps = 0});
    EXPECT_FALSE(races->LapText->activeSelf());
    EXPECT_TRUE(races->PosText->activeSelf());
    races->endRaceLevel();
    EXPECT_FALSE(races->PosText->activeSelf());
    EXPECT_FALSE(canvas->enabled());
    (void)course;

    startedRace({.laps = 3});
    EXPECT_TRUE(races->LapText->activeSelf());
    EXPECT_EQ(lapText->text(), "Lap: 1/3");
}

TEST_F(RaceTest, TheCountdownResetsTheHudAndShowsItsPanel) {
    race({});
    // Leftovers from a previous race are faked first, so the checks prove that the countdown
    // clears them rather than finding them already hidden.
    races->raceFinishPanel->setActive(true);
    races->LapText->setActive(true);
    races->startRaceCountDown();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(races->countDownPanel->activeSelf());
    EXPECT_FALSE(races->raceFinishPanel->activeSelf());
    EXPECT_FALSE(races->LapText->activeSelf());
}

// ---- results ------------------------------------------------------------------------------

TEST_F(RaceTest, EachPlaceHasItsResultAndEveryPlaceButTheHurdleFailurePays) {
    // Place 0 is treated like last place and still pays, while -10 is the code for failing at the
    // hurdles and pays nothing.
    struct Case {
        int place;
        const char* text;
        bool paid;
    };
    const Case cases[] = {
        {1, kFirstPlace, true},
        {2, "Good! Ranked 2nd in the horse race.", true},
        {3, "Ranked 3rd in the horse race.", true},
        {4, "Ranked last in the horse race.", true},
        {0, "Ranked last in the horse race.", true},
        {-10, "Try again and jump from hurdles on time.", false},
    };
    taskRunning(100);
    int expectedCash = 0;
    int events = 0;
    for (const Case& c : cases) {
        Log::clear();
        // A new race for each case, since a race pays at most once; without it every case after
        // the first would add no cash.
        race({});
        races->raceFinished(c.place);
        expectedCash += c.paid ? 100 : 0;
        EXPECT_EQ(cash(), expectedCash) << c.place;
        EXPECT_EQ(races->raceResultsText->text(), c.text) << c.place;
        EXPECT_EQ(races->lastResult(), c.text);
        EXPECT_TRUE(races->raceFinishPanel->activeSelf());
        EXPECT_EQ(finishedEvents, ++events);
        EXPECT_EQ(count("achievement id4 reported"), c.place == 1 ? 1 : 0) << c.place;
        // Hidden again so the next case cannot pass on a panel left open by this one.
        races->raceFinishPanel->setActive(false);
    }
}

TEST_F(RaceTest, ARacePaysOneResult) {
    taskRunning(100);
    race({});
    // The failure pays nothing and does not use up the race's payment, so the first win after it
    // still pays 100. The repeat win and second place add no cash, level or achievement, yet each
    // call updates the text and raises the event.
    races->raceFinished(-10);
    races->raceFinished(1);
    races->raceFinished(1);
    races->raceFinished(2);
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(savedLevel(), 1) << "the giver advanced once";
    EXPECT_EQ(count("achievement id4 reported"), 1);
    EXPECT_EQ(races->raceResultsText->text(), "Good! Ranked 2nd in the horse race.");
    EXPECT_EQ(finishedEvents, 4);

    // A new level makes the payment available again: 100 plus 100 gives 200.
    race({});
    races->raceFinished(3);
    EXPECT_EQ(cash(), 200) << "the next race pays again";
}

TEST_F(RaceTest, WithoutAGiverTheResultStillShows) {
    race({});
    // With no giver the reward is skipped and logged, but the player still sees the placing.
    races->raceFinished(1);
    EXPECT_EQ(races->raceResultsText->text(), kFirstPlace);
    EXPECT_EQ(count("no current task giver; the race pays no reward"), 1);
}

TEST_F(RaceTest, EndingTheRaceClearsItOnce) {
    RaceManager& rm = startedRace({.aiHorses = 2});
    GameObject* ai = rm.allAIHorsesList[0].get();
    races->endRaceLevel();
    EXPECT_FALSE(car(*horse).tracking());
    EXPECT_TRUE(ai->marked());
    EXPECT_FALSE(races->currentRace);
    Log::clear();
    // The first call dropped the current race, so the second finds none and just logs a line.
    races->endRaceLevel();
    EXPECT_EQ(count("HorseRacingController: no race to end"), 1);
}

// ---- positions ----------------------------------------------------------------------------

TEST_F(RaceTest, TheScoreIsTheDistanceFromTheLastInOrderCheckpointPlusCheckpointsAndLaps) {
    // The expected scores give 100 points per checkpoint plus the distance from the last one
    // passed in order. With checkpoint 3 at x = 100, the horse at 112.5 scores 300 + 12.5 and the
    // AI at 140 scores 300 + 40.
    RaceManager& rm = startedRace({.checkpoints = 6, .aiHorses = 1});
    GameObject& ai = *rm.allAIHorsesList[0];
    crossAll(rm, *horse, 1, 3);
    crossAll(rm, ai, 1, 3);
    const float at3 = checkpoint(rm, 3).transform().position().x;
    horse->transform().setPosition({at3 + 12.5f, 0.0f, 0.0f});
    ai.transform().setPosition({at3 + 40.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(car(*horse).GetDistance(), 312.5f);
    EXPECT_FLOAT_EQ(car(ai).GetDistance(), 340.0f);
    EXPECT_EQ(car(*horse).GetCarPosition(rm.allCars), 2);
    EXPECT_EQ(car(ai).GetCarPosition(rm.allCars), 1);

    // Far past checkpoint 2 counts for more than just touching 3.
    engine.destroy(&rm.gameObject());
    frames(1);
    RaceManager& next = startedRace({.checkpoints = 6, .aiHorses = 1});
    GameObject& rival = *next.allAIHorsesList[0];
    crossAll(next, *horse, 1, 2);
    crossAll(next, rival, 1, 3);
    // Moved 150 units sideways, outside the gate, and read without stepping a frame. The horse
    // scores 200 + 150 = 350 against the rival's 300 + 1 = 301, so it leads despite having passed
    // one gate fewer.
    horse->transform().setPosition(checkpoint(next, 2).transform().position() + Vector3{0.0f, 0.0f, 150.0f});
    rival.transform().setPosition(checkpoint(next, 3).transform().position() + Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(car(*horse).GetDistance(), 350.0f);
    EXPECT_EQ(car(*horse).GetCarPosition(next.allCars), 1);
}

TEST_F(RaceTest, ASkippedCheckpointCountsForTheScoreButNotTheOrder) {
    RaceManager& rm = startedRace({.checkpoints = 6});
    Car& c = car(*horse);
    crossAll(rm, *horse, 1, 3);
    // Jumping from 3 to 5 moves currentWaypoint to 5, but the in-order count stays at 3. Crossing
    // 4 and then 5 again lets the ordered count catch up.
    cross(rm, *horse, 5);
    EXPECT_EQ(c.currentWaypoint(), 5);
    EXPECT_EQ(c.cpt_waypoint(), 3);
    EXPECT_EQ(c.lastWaypoint()->name(), "3");
    cross(rm, *horse, 4);
    EXPECT_EQ(c.lastWaypoint()->name(), "4");
    cross(rm, *horse, 5);
    EXPECT_EQ(c.lastWaypoint()->name(), "5");
    EXPECT_EQ(c.cpt_waypoint(), 5);
}

TEST_F(RaceTest, EqualScoresShareThePlaceAndThePlayerSeesIt) {
    RaceManager& rm = startedRace({.checkpoints = 4, .aiHorses = 4});
    // The AI horses stand exactly on checkpoint 1, so once they register it their scores are equal
    // with no distance to separate them.
    for (auto& ai : rm.allAIHorsesList) ai->transform().setPosition(checkpoint(rm, 1).transform().position());
    crossAll(rm, *horse, 1, 2);
    // Places are refreshed on a timer, so the wait is needed before the texts can be read. All
    // four AI horses then show 2, not 2 to 5.
    seconds(1.1);
    EXPECT_EQ(posText->text(), "Pos: 1/5");
    for (auto& ai : rm.allAIHorsesList) {
        EXPECT_EQ(car(*ai).MyPos(), 2) << "equal scores share the place";
        EXPECT_EQ(car(*ai).PosText->text(), "2");
        EXPECT_EQ(car(*ai).AlpText->text(), "nd");
    }
}

TEST_F(RaceTest, PlacesAreUnknownUntilEveryRacerHasStarted) {
    RaceManager& rm = race({.aiHorses = 1});
    // Only the player's tracker is started. Place 0 means not known yet, because the AI horse has
    // no score to compare.
    car(*horse).startShowingPosition();
    EXPECT_EQ(car(*horse).GetCarPosition(rm.allCars), 0);
}

TEST(CarSuffix, OrdinalSuffixes) {
    // Needs no fixture: suffixFor is static and depends on nothing but the number passed in.
    const std::pair<int, const char*> table[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                                                 {12, "th"}, {13, "th"}, {21, "th"}, {22, "th"}, {0, "th"}};
    for (const auto& [place, suffix] : table) EXPECT_STREQ(Car::suffixFor(place), suffix) << place;
}

TEST_F(RaceTest, ACircuitFinishesAtCheckpointOneAfterTheLastLap) {
    taskRunning();
    RaceManager& rm = startedRace({.checkpoints = 10, .laps = 2, .aiHorses = 1});
    // Kept far from the gates so the player stays in first place.
    rm.allAIHorsesList[0]->transform().setPosition({-100.0f, 0.0f, 0.0f});
    crossAll(rm, *horse, 1, 10);
    // The first visit to checkpoint 1 only opens lap one; this second visit completes it. The lap
    // counter starts at 0 and the text shows one more, so currentLap() is 1 while the HUD reads
    // 2/2.
    cross(rm, *horse, 1);
    EXPECT_EQ(lapText->text(), "Lap: 2/2");
    EXPECT_EQ(car(*horse).currentLap(), 1);
    crossAll(rm, *horse, 2, 10);
    // Standing past the last gate must not end a circuit, even after a place refresh; it takes one
    // more crossing of checkpoint 1.
    seconds(1.1);
    EXPECT_EQ(finishedEvents, 0);
    cross(rm, *horse, 1);
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(races->lastResult(), kFirstPlace);
    EXPECT_FALSE(car(*horse).tracking());
    // The player's finish takes the tag off the finishing gate, so it no longer counts as a
    // checkpoint.
    EXPECT_EQ(checkpoint(rm, 1).tag(), "Untagged");
}

TEST_F(RaceTest, ACourseFinishesAtItsLastCheckpoint) {
    RaceManager& rm = startedRace({.checkpoints = 5, .laps = 0, .aiHorses = 1});
    GameObject& ai = *rm.allAIHorsesList[0];
    // The AI finishes first, which stops its tracker and its AI control but must leave the last
    // gate usable for the player, who then comes in second.
    crossAll(rm, ai, 1, 5);
    EXPECT_FALSE(car(ai).tracking());
    EXPECT_FALSE(ai.transform().child(0)->gameObject().getComponent<AnimalAIControl>()->enabled());
    EXPECT_EQ(checkpoint(rm, 5).tag(), "Checkpoint") << "an AI finish leaves the checkpoint";
    crossAll(rm, *horse, 1, 4);
    seconds(1.1);
    EXPECT_EQ(finishedEvents, 0);
    cross(rm, *horse, 5);
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(races->lastResult(), "Good! Ranked 2nd in the horse race.");
}

TEST_F(RaceTest, ASecondRaceStartsEveryTrackerFromZero) {
    RaceManager& first = startedRace({.checkpoints = 3, .laps = 0});
    crossAll(first, *horse, 1, 3);
    races->endRaceLevel();
    engine.destroy(&first.gameObject());
    frames(1);

    RaceManager& second = race({.checkpoints = 3, .laps = 0});
    Car& c = car(*horse);
    // Ending a race stops the tracker without wiping its numbers; the reset happens when the next
    // race starts.
    EXPECT_EQ(c.currentWaypoint(), 3) << "kept until the next start";
    races->onCountDownFinish();
    EXPECT_EQ(c.currentWaypoint(), 0);
    EXPECT_EQ(c.currentLap(), 0);
    EXPECT_EQ(c.cpt_waypoint(), 0);
    // Before any crossing, the reference checkpoint is the level's last one, not empty and not one
    // from the destroyed level.
    EXPECT_EQ(c.lastWaypoint().get(), second.lastWaypointOfPositionSystem.get());
    EXPECT_TRUE(c.tracking());
}

TEST_F(RaceTest, BadCheckpointsAndMissingPartsAreSkippedWithALine) {
    RaceManager& rm = startedRace({.checkpoints = 3, .aiHorses = 1});
    // Carries the checkpoint tag but no number in its name, and sits far off the track so no real
    // gate is touched at the same time.
    GameObject& gate = engine.createObject("gate");
    gate.setTag("Checkpoint");
    gate.transform().setPosition({0.0f, 0.0f, 500.0f});
    gate.addComponent<BoxCollider>().isTrigger = true;
    horse->transform().setPosition(gate.transform().position());
    frames(1);
    EXPECT_EQ(car(*horse).currentWaypoint(), 0);
    EXPECT_EQ(count("Car: checkpoint \"gate\" has no number; it is ignored"), 1);

    GameObject& ai = *rm.allAIHorsesList[0];
    // After the removal, a label object becomes the first child, so the AI control is not found
    // there. The finish still stops the tracker and logs a single line.
    engine.destroy(&ai.transform().child(0)->gameObject());
    frames(1);
    crossAll(rm, ai, 1, 3);
    // With one lap, the second crossing of checkpoint 1 is the finish.
    cross(rm, ai, 1);
    EXPECT_EQ(count("has no AI control on its first child"), 1);
    EXPECT_FALSE(car(ai).tracking());
}

// ---- pickups ------------------------------------------------------------------------------

class RaceStaminaRefillerTest : public RaceTest {
protected:
    // The pickup sits at z = 200 and riders start at z = -200, so nothing touches it until enter()
    // moves someone there.
    RaceStaminaRefillerTest() {
        stamina = &engine.createObject("Stamina").addComponent<PlayerHorseStaminaController>();
        pickupObject = &engine.createObject("Pickup");
        pickupObject->transform().setPosition({0.0f, 0.0f, 200.0f});
        pickupObject->addComponent<SphereCollider>().isTrigger = true;
        pickup = &pickupObject->addComponent<RaceStaminaRefiller>();
        pickup->particleToIns = [](Engine& e) -> GameObject& { return e.createObject("PickupEffect"); };
        pickup->onGetEventForPlayer.addListener([this] { ++playerEvents; });
        mount = &engine.createObject("AIMount").addComponent<AnimalController>();
        frames(1);
    }
    // Makes a tagged body that may carry a Rider linked to the shared mount. Leaving the Rider out
    // gives someone on foot, which tests the riding condition apart from the tag.
    GameObject& rider(const char* name, const char* tag, bool withRider = true) {
        GameObject& o = engine.createObject(name);
        o.setTag(tag);
        o.transform().setPosition({0.0f, 0.0f, -200.0f});
        o.addComponent<SphereCollider>().radius = 0.5f;
        if (withRider) o.addComponent<Rider>().storedMount = mount;
        return o;
    }
    void enter(GameObject& who) {
        who.transform().setPosition(pickupObject->transform().position());
        frames(1);
    }

    PlayerHorseStaminaController* stamina = nullptr;
    GameObject* pickupObject = nullptr;
    RaceStaminaRefiller* pickup = nullptr;
    AnimalController* mount = nullptr;
    int playerEvents = 0;
};

TEST_F(RaceStaminaRefillerTest, ThePlayerGetsAFullBarAndASprintEvenDuringInfiniteSprint) {
    for (bool infinite : {false, true}) {
        // Makes the pickup available again at once, instead of waiting out the five seconds from
        // the previous pass.
        pickup->resetMe();
        stamina->currentStamina = 10.0f;
        stamina->isSprinting = false;
        stamina->infiniteSprint = infinite;
        GameObject& player = rider(infinite ? "PlayerRiderB" : "PlayerRiderA", "Player");
        enter(player);
        EXPECT_FLOAT_EQ(stamina->currentStamina, stamina->maxStamina) << infinite;
        EXPECT_TRUE(stamina->isSprinting) << infinite;
        EXPECT_FALSE(pickupObject->activeSelf());
        EXPECT_TRUE(engine.findActive("PickupEffect"));
        // Removed before the next pass, so the old rider is not still standing inside the pickup
        // when it is reset.
        engine.destroy(&player);
        frames(1);
    }
    EXPECT_EQ(playerEvents, 2);
    // Just past the five-second return time: the pickup is visible again and ready to be taken.
    seconds(5.1);
    EXPECT_TRUE(pickupObject->activeSelf());
    EXPECT_FALSE(pickup->called());
}

TEST_F(RaceStaminaRefillerTest, AnAIRiderSprintsItsMountAndLeavesNothingForTheNext) {
    enter(rider("EnemyRider", "Enemy"));
    // The sprint goes to the rider's mount, and the player's event stays silent.
    EXPECT_TRUE(mount->sprint());
    EXPECT_EQ(playerEvents, 0);
    EXPECT_FALSE(pickupObject->activeSelf());
    // Still inside the five seconds, so the player who arrives now finds no pickup. The limit of
    // 20 leaves room for the slow natural refill from 10 while ruling out a full bar.
    seconds(2.0);
    stamina->currentStamina = 10.0f;
    enter(rider("PlayerRider", "Player"));
    EXPECT_LT(stamina->currentStamina, 20.0f) << "no pickup within 5 s (the bar only refills slowly)";
}

TEST_F(RaceStaminaRefillerTest, OthersTakeNothing) {
    stamina->currentStamina = 10.0f;
    // One has the right tag but no Rider, the other has a Rider but the wrong tag. Each misses one
    // condition, and the pickup must stay for both.
    enter(rider("OnFootPlayer", "Player", false));
    enter(rider("Passer", "Untagged"));
    EXPECT_TRUE(pickupObject->activeSelf());
    EXPECT_LT(stamina->currentStamina, 20.0f);
}

// ---- hurdle chances -----------------------------------------------------------------------

TEST_F(RaceTest, TheThirdHurdleHitLosesTheRaceAndAFourthDoesNothing) {
    taskRunning();
    race({});
    GameObject& readout = engine.createObject("Chances");
    // Starts hidden so the later check shows that enabling the chances object reveals it.
    readout.setActive(false);
    GameObject& hurdles = engine.createObject("Hurdles");
    hurdles.setActive(false);
    auto& chances = hurdles.addComponent<PlayerHitChances>();
    // Assigned while the hurdles object is off, so the text is in place when activation writes the
    // starting chances.
    chances.livesText = &engine.createObject("ChancesText", &readout).addComponent<Text>();
    bool panelShownAtGameOver = false;
    int gameOvers = 0;
    chances.onGameOverEvent.addListener([&] {
        ++gameOvers;
        // Samples the panel inside the callback, which proves the race result is shown before the
        // game-over event is raised. A check after the call could not tell the order.
        panelShownAtGameOver = races->raceFinishPanel->activeSelf();
    });
    hurdles.setActive(true);
    EXPECT_TRUE(readout.activeSelf());
    EXPECT_EQ(chances.livesText->text(), "Chance: 3/3");

    chances.TakeHit();
    chances.TakeHit();
    EXPECT_EQ(chances.livesText->text(), "Chance: 1/3");
    EXPECT_EQ(count("PlayerHitChances: Horse hit! Lives left: 1"), 1);
    EXPECT_EQ(finishedEvents, 0);
    // Two hits took the chances from 3 to 1, so this one ends the race with the hurdle failure,
    // which pays nothing. The fourth hit below must raise neither event again.
    chances.TakeHit();
    EXPECT_EQ(count("Horse is dead!"), 1);
    EXPECT_EQ(races->lastResult(), "Try again and jump from hurdles on time.");
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(panelShownAtGameOver);
    chances.TakeHit();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(finishedEvents, 1);

    // Switching the object off and on gives a full set of chances again, as a new attempt would
    // need.
    hurdles.setActive(false);
    hurdles.setActive(true);
    EXPECT_EQ(chances.currentLives(), 3);
}

TEST_F(RaceTest, AHurdleCountsOnceAndOnlyForTheHorseThePlayerRides) {
    GameObject& hurdleObject = engine.createObject("Hurdle");
    hurdleObject.transform().setPosition({0.0f, 0.0f, 300.0f});
    hurdleObject.addComponent<BoxCollider>().isTrigger = true;
    // A running total across all the cases, so the second "Player" row expecting 1 means that
    // horse added nothing: the hurdle had already counted its hit.
    int hits = 0;
    hurdleObject.addComponent<RaceHurdle>().onHorseHit.addListener([&] { ++hits; });
    struct Case {
        const char* rider;  // the tag of the horse's rider; none for a free horse
        int hits;
    };
    for (const Case c : {Case{nullptr, 0}, Case{"Enemy", 0}, Case{"Player", 1}, Case{"Player", 1}}) {
        GameObject& mount = engine.createObject("Mount");
        // Starts 20 units past the hurdle and is stepped once there, so the move that follows is a
        // real entry into the trigger.
        mount.transform().setPosition({0.0f, 0.0f, 320.0f});
        mount.addComponent<SphereCollider>().isTrigger = true;
        auto& animal = mount.addComponent<AnimalController>();
        if (c.rider) {
            GameObject& rider = engine.createObject("Rider");
            rider.setTag(c.rider);
            animal.setRider(&rider);
        }
        frames(1);
        mount.transform().setPosition(hurdleObject.transform().position());
        frames(1);
        EXPECT_EQ(hits, c.hits) << (c.rider ? c.rider : "no rider");
        // The horse is gone before the next case, so just one horse is near the hurdle at a time.
        engine.destroy(&mount);
        frames(1);
    }
}

}  // namespace
}  // namespace ot::test
