/*
 * Plays whole tasks through the controller: the player enters a giver's trigger, the start creates
 * a level and moves player and horse there, a reported result pays and saves progress, and the end
 * brings both back. The fixture supplies the hub, the bridge that says whether the player rides,
 * and the wallet, while level templates record the name of each level they create. Results are
 * read from the stored preferences, the cash, the counts of raised events and the log. Tests that
 * loop over cases share all of this, so they reset it or measure from a baseline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/animal/AnimalController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A hub with its player and horse, a wallet, and a task controller whose givers stand below it, each
// level moving the player to a spot of its own.
class TaskGiverControllerTest : public EngineFixture {
protected:
    // The key joins the giver's name with its position rounded to two decimals: 12.346 becomes
    // 12.35, 0.5 becomes 0.50 and -7.891 becomes -7.89. Tests that read or preset the saved level
    // must therefore place Baker at exactly that position, since moving a giver changes its key.
    static constexpr const char* kBakerKey = "Baker(12.35, 0.50, -7.89)";

    void SetUp() override {
        GameObject& hubObject = engine.createObject("GameController");
        // The hub stays inactive until its players and events are set, so that it does not come up
        // with empty fields. Its own start raises the show event once, which is why tests count
        // from a baseline or expect that first raise.
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hub->AllPlayers = {[](Engine& e) -> GameObject& {
            GameObject& player = e.createObject("Player");
            // Triggers need both the tag and the collider to notice the player.
            player.setTag("Player");
            player.addComponent<SphereCollider>().radius = 0.5f;
            return player;
        }};
        hub->showLoadingEvent = &showLoading;
        hub->hideLoadingEvent = &hideLoading;
        hubObject.setActive(true);
        GameObject& horse = engine.createObject("Horse");
        horse.addComponent<AnimalController>();
        hub->Horse = &horse;
        bridge = &engine.createObject("PlayerAndHorseBridge").addComponent<PlayerAndHorseBridge>();
        engine.createObject("Wallet").addComponent<ComboPointsController>();
        // The hub has its Player only after coming up; this frame completes the scene before a
        // test touches it.
        frames(1);
    }

    struct GiverSpec {
        std::string name;
        Vector3 position;
        int levels;
        bool active = true;
    };

    // The order matters: the controller object is inactive while the events, the panel and the
    // child givers are put in place, and it is activated last. The list of givers is filled by the
    // time this returns and holds just those active at that moment, so each giver's own active
    // flag has to be set before the controller wakes.
    TaskGiverController& makeTasks(const std::vector<GiverSpec>& givers) {
        GameObject& object = engine.createObject("TaskGiverController");
        object.setActive(false);
        auto& tasks = object.addComponent<TaskGiverController>();
        tasks.onTaskStart = &started;
        tasks.onTaskEnd = &ended;
        tasks.startTaskButton = &engine.createObject("StartTaskButton");
        tasks.startTaskButton->setActive(false);
        tasks.taskResultsPanel = &engine.createObject("TaskResultsPanel");
        tasks.taskResultsPanel->setActive(false);
        tasks.taskResultsText = &engine.createObject("TaskResultsText").addComponent<Text>();
        for (const GiverSpec& spec : givers) {
            GameObject& giverObject = engine.createObject(spec.name, &object);
            giverObject.transform().setPosition(spec.position);
            giverObject.addComponent<SphereCollider>().isTrigger = true;
            auto& giver = giverObject.addComponent<TaskGiver>();
            for (int i = 0; i < spec.levels; ++i) giver.taskLevelsList.push_back(levelTemplate(spec.name, i));
            giverObject.setActive(spec.active);
        }
        object.setActive(true);
        return tasks;
    }

    // Each level puts the player at x = 100 + index, far from the givers, with the horse 2 m
    // further along z and turned to 270 degrees. Level 1, for instance, gives (101, 0, 0) and
    // (101, 0, 2). The giver's name and the index are captured by value because the template runs
    // long after this call.
    Template levelTemplate(const std::string& giver, int index) {
        return [this, giver, index](Engine& e) -> GameObject& {
            GameObject& root = e.createObject(giver + "Level" + std::to_string(index));
            auto& data = root.addComponent<TaskData>();
            GameObject& spot = e.createObject("PlayerSpot", &root);
            spot.transform().setPosition({100.0f + static_cast<float>(index), 0.0f, 0.0f});
            data.playerTransform = &spot;
            GameObject& horseSpot = e.createObject("HorseSpot", &root);
            horseSpot.transform().setPosition({100.0f + static_cast<float>(index), 0.0f, 2.0f});
            horseSpot.transform().setEulerAngles({0.0f, 270.0f, 0.0f});
            data.horseTransform = &horseSpot;
            // Recorded when the template runs, not when it is made, so the list shows which levels
            // were really created and in what order.
            created.push_back(root.name());
            return root;
        };
    }

    // The index counts the controller's own list, which leaves out givers that were inactive at
    // its creation; at() throws if it is out of range.
    TaskGiver& giver(TaskGiverController& tasks, std::size_t i) { return *tasks.AllTaskGivers.at(i); }
    int cash() { return ComboPointsController::instance->cash; }
    GameObject& player() { return *hub->Player; }
    // Walks the player into the giver's trigger and starts its task.
    void startAt(TaskGiverController& tasks, TaskGiver& g) {
        // The trigger notices the player only when a frame runs, so the offer can be checked after
        // that and not before. A failed ASSERT leaves this helper alone; the calling test carries
        // on.
        player().transform().setPosition(g.transform().position());
        frames(1);
        ASSERT_EQ(tasks.CurrentTaskGiver.get(), &g);
        ASSERT_TRUE(tasks.startTaskButton->activeSelf());
        tasks.startCurrentTask();
    }
    // The extra frame is needed because the return is not complete when endCurrentTask comes back,
    // even on foot. It covers the return on foot only; a riding player comes back later.
    void finishAndReturn(TaskGiverController& tasks, int result) {
        tasks.taskFinished(result);
        tasks.endCurrentTask();
        frames(1);
    }
    std::size_t logLinesWith(const std::string& fragment) {
        std::size_t n = 0;
        // A line counts once however often the fragment occurs in it.
        for (const LogLine& line : Log::lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    GameEvent showLoading{"showLoadingEvent"};
    GameEvent hideLoading{"hideLoadingEvent"};
    GameEvent started{"onTaskStart"};
    GameEvent ended{"onTaskEnd"};
    GameController* hub = nullptr;
    PlayerAndHorseBridge* bridge = nullptr;
    std::vector<std::string> created;
};

TEST_F(TaskGiverControllerTest, SuccessesAdvanceTheSavedLevelAroundTheListAndAFailureOffersItAgain) {
    TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 3}});
    TaskGiver& baker = giver(tasks, 0);
    EXPECT_EQ(baker.savedTaskLevelKey(), kBakerKey);
    struct Step {
        int result;
        const char* level;
        int storedAfter;
        int cashAfter;
        const char* text;
    };
    const char* success = TaskGiverController::kSuccessText;
    const char* timeOver = TaskGiverController::kTimeOverText;
    // With three levels a success stores (level + 1) modulo 3, so finishing level 2 stores 0. The
    // failure in the third step keeps 2 stored and the cash at 200, and the fourth step gets the
    // same level again.
    for (const Step s : {Step{1, "BakerLevel0", 1, 100, success}, Step{1, "BakerLevel1", 2, 200, success},
                         Step{0, "BakerLevel2", 2, 200, timeOver}, Step{1, "BakerLevel2", 0, 300, success},
                         Step{1, "BakerLevel0", 1, 400, success}}) {
        startAt(tasks, baker);
        EXPECT_EQ(created.back(), s.level);
        tasks.taskFinished(s.result);
        // Progress and pay are settled by taskFinished itself, before the task is ended. The
        // default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(engine.prefs().getInt(kBakerKey, -1), s.storedAfter) << s.level;
        EXPECT_EQ(cash(), s.cashAfter) << s.level;
        EXPECT_EQ(tasks.taskResultsText->text(), s.text);
        EXPECT_TRUE(tasks.taskResultsPanel->activeSelf());
        tasks.endCurrentTask();
        EXPECT_FALSE(tasks.taskResultsPanel->activeSelf());
        frames(1);
    }
    EXPECT_EQ(started.timesRaised(), 5);
    EXPECT_EQ(ended.timesRaised(), 5);
}

TEST_F(TaskGiverControllerTest, OnlyTheFirstSuccessOrTimeOverOfATaskIsItsResult) {
    struct Case {
        std::vector<int> reports;
        const char* text;
        int cash;
        int stored;
    };
    const char* success = TaskGiverController::kSuccessText;
    const char* timeOver = TaskGiverController::kTimeOverText;
    // The first 0 or 1 settles the task and later reports are ignored: {0, 1} stays a time over
    // with no pay. A 2 is neither, so it leaves the task open: {2, 1} still succeeds, and {2}
    // alone leaves the text empty, the cash at 0 and nothing stored.
    for (const Case& c : {Case{{1, 1}, success, 100, 1}, Case{{1, 0}, success, 100, 1}, Case{{0, 1}, timeOver, 0, 0},
                          Case{{2, 1}, success, 100, 1}, Case{{2}, "", 0, 0}, Case{{1, 2, 1}, success, 100, 1}}) {
        // Cases run in one scene, so progress and cash of the previous case would otherwise decide
        // which level is offered and what is counted.
        engine.prefs().deleteAll();
        ComboPointsController::instance->cash = 0;
        TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 2}});
        startAt(tasks, giver(tasks, 0));
        for (int report : c.reports) tasks.taskFinished(report);
        EXPECT_EQ(tasks.taskResultsText->text(), c.text) << c.reports.size();
        EXPECT_EQ(cash(), c.cash) << c.reports.front();
        EXPECT_EQ(engine.prefs().getInt(kBakerKey, 0), c.stored) << c.reports.front();
        tasks.endCurrentTask();
        // The next case builds another Baker with the same key on the same spot, so this
        // controller has to go first.
        engine.destroy(&tasks.gameObject());
        frames(1);
    }
}

TEST_F(TaskGiverControllerTest, WithoutARunningTaskResultsSecondPaymentsAndEndsAreOneLineEach) {
    TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 2}});
    // No giver yet.
    tasks.taskFinished(1);
    tasks.giveDoubleTheReward();
    tasks.endCurrentTask();
    // One line for each of the three calls; the same count after the finished task below brings
    // the total to 6.
    EXPECT_EQ(logLinesWith("no task running"), 3u);
    EXPECT_EQ(ended.timesRaised(), 0);

    // A task that has ended: the giver was cleared, a late timer and a late kill change nothing.
    startAt(tasks, giver(tasks, 0));
    finishAndReturn(tasks, 1);
    tasks.taskFinished(0);
    tasks.taskFinished(1);
    tasks.endCurrentTask();
    EXPECT_EQ(logLinesWith("no task running"), 6u);
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(engine.prefs().getInt(kBakerKey, 0), 1);
    EXPECT_EQ(ended.timesRaised(), 1);
    EXPECT_FALSE(tasks.taskResultsPanel->activeSelf());
}

// The saved index 5 does not fit a list of three, so level 0 is offered. The success counts on
// from the level actually played and stores 0 + 1 = 1; counting on from the stored 5 would give 6
// modulo 3 = 0.
TEST_F(TaskGiverControllerTest, AStoredIndexPastTheListOffersTheFirstLevelAndASuccessStoresTheSecond) {
    engine.prefs().setInt(kBakerKey, 5);
    TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 3}});
    startAt(tasks, giver(tasks, 0));
    EXPECT_EQ(created.back(), "BakerLevel0");
    EXPECT_EQ(engine.prefs().getInt(kBakerKey), 5) << "nothing is written before the next saveTask";
    tasks.taskFinished(1);
    EXPECT_EQ(engine.prefs().getInt(kBakerKey), 1);
}

TEST_F(TaskGiverControllerTest, AGiverWithoutLevelsStartsNothingAndPutsNoGiverAway) {
    TaskGiverController& tasks = makeTasks({{"Empty", {0.0f, 0.0f, 0.0f}, 0}, {"Baker", {20.0f, 0.0f, 0.0f}, 1}});
    // The giver is still offered although its list is empty; it is the start that finds no level
    // and stops before the loading screen, the event and the hiding of givers.
    startAt(tasks, giver(tasks, 0));
    EXPECT_EQ(started.timesRaised(), 0);
    EXPECT_EQ(showLoading.timesRaised(), 1) << "only the scene's own start";
    EXPECT_TRUE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_TRUE(giver(tasks, 1).gameObject().activeSelf());
    EXPECT_EQ(logLinesWith("has no task levels"), 1u);
}

TEST_F(TaskGiverControllerTest, AnUnsetSavedLevelStartsNothingAndPutsNoGiverAway) {
    engine.prefs().setInt(kBakerKey, 1);
    TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 2}, {"Smith", {20.0f, 0.0f, 0.0f}, 1}});
    // Index 1 is within the list but holds an empty template. Unlike an index past the end, this
    // does not fall back to level 0: nothing is created.
    giver(tasks, 0).taskLevelsList[1] = nullptr;
    startAt(tasks, giver(tasks, 0));
    EXPECT_EQ(started.timesRaised(), 0);
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_TRUE(giver(tasks, 1).gameObject().activeSelf());
    EXPECT_TRUE(tasks.startTaskButton->activeSelf()) << "the offer stays";
    EXPECT_EQ(logLinesWith("task level 1 is not set"), 1u);
}

TEST_F(TaskGiverControllerTest, AGiverInactiveAtTheControllersCreationIsNeitherPutAwayNorBroughtBack) {
    TaskGiverController& tasks = makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}, {"Late", {20.0f, 0.0f, 0.0f}, 1, false}});
    ASSERT_EQ(tasks.AllTaskGivers.size(), 1u);
    GameObject& late = tasks.transform().find("Late")->gameObject();
    // Activated after the controller took its list, so the start must leave it visible while Baker
    // is hidden.
    late.setActive(true);
    startAt(tasks, giver(tasks, 0));
    EXPECT_FALSE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_TRUE(late.activeSelf());
    // Switched off by hand during the task, so a return that activated every child instead of the
    // listed givers would show up here.
    late.setActive(false);
    finishAndReturn(tasks, 1);
    EXPECT_TRUE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_FALSE(late.activeSelf());
}

TEST_F(TaskGiverControllerTest, TheStartCoversTheMoveForTwoSecondsAndTheReturnOnFootComesAtOnce) {
    TaskGiverController& tasks = makeTasks({{"Baker", {12.0f, 0.0f, 3.0f}, 2}});
    TaskGiver& baker = giver(tasks, 0);
    player().transform().setPosition({12.0f, 0.0f, 3.0f});
    player().transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    const Quaternion startRotation = player().transform().rotation();
    frames(1);
    const int shownBefore = showLoading.timesRaised();
    tasks.startCurrentTask();
    EXPECT_FALSE(tasks.startTaskButton->activeSelf());
    EXPECT_EQ(showLoading.timesRaised(), shownBefore + 1);
    // Checked without running a frame: the move happens inside startCurrentTask, behind the
    // loading screen that was raised in the same call.
    EXPECT_EQ(player().transform().position(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_FALSE(baker.gameObject().activeSelf());
    // The screen lifts 2 s after the start: not yet at 1.95 s, but done at 2.05 s.
    seconds(1.95);
    EXPECT_EQ(hideLoading.timesRaised(), 0);
    seconds(0.1);
    EXPECT_EQ(hideLoading.timesRaised(), 1);

    tasks.taskFinished(1);
    tasks.endCurrentTask();
    EXPECT_EQ(tasks.CurrentTaskGiver.get(), nullptr);
    EXPECT_EQ(showLoading.timesRaised(), shownBefore + 2);
    frames(1);
    EXPECT_EQ(player().transform().position(), Vector3(12.0f, 0.0f, 3.0f));
    EXPECT_EQ(player().transform().rotation(), startRotation);
    EXPECT_FALSE(baker.currentTaskData) << "the level is gone with the return";
    // Counted from the end of the task, not from its start: one frame and 1.9 s are still under 2
    // s, and another 0.15 s passes it.
    seconds(1.9);
    EXPECT_EQ(hideLoading.timesRaised(), 1);
    seconds(0.15);
    EXPECT_EQ(hideLoading.timesRaised(), 2);
    // Back in the trigger on foot: the next level is offered.
    EXPECT_EQ(tasks.CurrentTaskGiver.get(), &baker);
    EXPECT_TRUE(tasks.startTaskButton->activeSelf());
}

TEST_F(TaskGiverControllerTest, TheSecondPaymentPaysTheLevelsRewardAgainWhilePaused) {
    TaskGiverController& tasks = makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}});
    startAt(tasks, giver(tasks, 0));
    tasks.taskFinished(1);
    ASSERT_EQ(cash(), 100);
    // With a time scale of 0 no scaled time passes, so the payment must not depend on a timer. The
    // task is finished but not ended, which the second payment needs.
    engine.clock().setTimeScale(0.0f);
    tasks.giveDoubleTheReward();
    EXPECT_EQ(cash(), 200);
}

TEST_F(TaskGiverControllerTest, WhileThePlayerRidesAGiversTriggerNeitherOffersNorWithdraws) {
    TaskGiverController& tasks = makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}});
    // Riding is checked when the trigger is entered or left: entering like this sets neither the
    // giver nor the button.
    bridge->isOnHorse = true;
    player().transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(tasks.CurrentTaskGiver);
    EXPECT_FALSE(tasks.startTaskButton->activeSelf());

    bridge->isOnHorse = false;
    // Stepping out and in again gives a fresh entry on foot, which does make the offer.
    player().transform().setPosition({0.0f, 0.0f, 30.0f});
    frames(1);
    player().transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(1);
    ASSERT_TRUE(tasks.startTaskButton->activeSelf());
    bridge->isOnHorse = true;
    player().transform().setPosition({0.0f, 0.0f, 30.0f});
    frames(1);
    EXPECT_TRUE(tasks.startTaskButton->activeSelf()) << "leaving while riding withdraws nothing";
    bridge->isOnHorse = false;
    player().transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(1);
    player().transform().setPosition({0.0f, 0.0f, 30.0f});
    frames(1);
    EXPECT_FALSE(tasks.startTaskButton->activeSelf());
    // Leaving on foot hides the button only, so the controller still knows which giver was visited
    // last.
    EXPECT_EQ(tasks.CurrentTaskGiver.get(), &giver(tasks, 0)) << "leaving keeps the giver";
}

TEST_F(TaskGiverControllerTest, TheReturnWaitsTwoSecondsWhenRidingAndTheLoadingScreenOneMore) {
    struct Case {
        bool riding;
        double returnAfter;
        double liftAfter;
    };
    for (const Case c : {Case{false, 0.0, 2.0}, Case{true, 2.0, 3.0}}) {
        TaskGiverController& tasks = makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}});
        startAt(tasks, giver(tasks, 0));
        // Lets the 2 s loading screen of the start lift first, so that its hide event is not
        // mistaken for the one of the return.
        seconds(2.1);
        tasks.taskFinished(1);
        bridge->isOnHorse = c.riding;
        const int lifted = hideLoading.timesRaised();
        tasks.endCurrentTask();
        // The flag is true just during endCurrentTask, which shows that the way of returning is
        // chosen in that call and that dismounting afterwards does not shorten the wait.
        bridge->isOnHorse = false;
        // The level may live on for the return; its late timer finds no task.
        tasks.taskFinished(0);
        EXPECT_EQ(tasks.taskResultsText->text(), TaskGiverController::kSuccessText);
        struct Look {
            double at;
            bool back;
            bool lifted;
        };
        const double t0 = Clock::toSeconds(engine.clock().realMicros());
        // Looks 0.05 s on either side of both moments. Riding gives 1.95, 2.05, 2.95 and 3.05 s;
        // on foot the first look would fall at -0.05 s and is skipped.
        for (const Look look : {Look{c.returnAfter - 0.05, false, false}, Look{c.returnAfter + 0.05, true, false},
                                Look{c.liftAfter - 0.05, true, false}, Look{c.liftAfter + 0.05, true, true}}) {
            if (look.at < 0.0) continue;
            // Waits only for what is left until the look, measured from t0, so small overruns of
            // earlier waits do not add up.
            seconds(look.at - (Clock::toSeconds(engine.clock().realMicros()) - t0));
            EXPECT_EQ(player().transform().position() == Vector3(0.0f, 0.0f, 0.0f), look.back)
                << "riding " << c.riding << " at " << look.at;
            EXPECT_EQ(hideLoading.timesRaised() > lifted, look.lifted) << "riding " << c.riding << " at " << look.at;
        }
        engine.destroy(&tasks.gameObject());
        frames(1);
    }
}

TEST_F(TaskGiverControllerTest, TheHorseGoesToTheLevelsSpotAndBackTwoMetresAlongTheGiversFacingAsItWas) {
    // Turned by 90 degrees, the giver at (5, 0, 5) faces along x, so two metres ahead of it is (7,
    // 0, 5). The horse does not go back to where it stood before the task.
    TaskGiverController& tasks = makeTasks({{"Baker", {5.0f, 0.0f, 5.0f}, 1}});
    giver(tasks, 0).transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& horse = *hub->Horse;
    horse.transform().setPosition({-20.0f, 0.0f, -20.0f});
    horse.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    const Quaternion horseRotation = horse.transform().rotation();
    startAt(tasks, giver(tasks, 0));
    EXPECT_EQ(horse.transform().position(), Vector3(100.0f, 0.0f, 2.0f));
    EXPECT_NEAR(horse.transform().eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_TRUE(horse.getComponent<AnimalController>()->enabled());
    // Turned during the task, so the 45 degrees expected at the end can only come from the
    // rotation kept at the start.
    horse.transform().setEulerAngles({0.0f, 10.0f, 0.0f});
    finishAndReturn(tasks, 1);
    const Vector3 at = horse.transform().position();
    EXPECT_NEAR(at.x, 7.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    EXPECT_EQ(horse.transform().rotation(), horseRotation) << "the rotation it had at the start";
}

TEST_F(TaskGiverControllerTest, AMissingHorseOrHorseSpotMovesThePlayerAloneWithOneLine) {
    struct Case {
        bool horse;
        bool horseSpot;
        bool controller;
        const char* line;
    };
    // Each case takes away one thing the horse's move depends on: the hub's horse, the level's
    // spot for it, or the controller on the horse. The player must still travel both ways while
    // the horse stays at (-20, 0, -20).
    for (const Case c :
         {Case{false, true, true, "no horse; only the player is moved"}, Case{true, false, true, "has no horse spot"},
          Case{true, true, false, "has no animal controller"}}) {
        // Earlier cases would otherwise add to the count of log lines.
        Log::clear();
        GameObject& horse = engine.createObject("Horse");
        if (c.controller) horse.addComponent<AnimalController>();
        horse.transform().setPosition({-20.0f, 0.0f, -20.0f});
        hub->Horse = c.horse ? &horse : nullptr;
        TaskGiverController& tasks = makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}});
        if (!c.horseSpot) {
            // Replaces the level with one that sets a spot for the player at x = 50 and leaves the
            // horse's spot unset.
            giver(tasks, 0).taskLevelsList[0] = [](Engine& e) -> GameObject& {
                GameObject& root = e.createObject("NoHorseSpot");
                GameObject& spot = e.createObject("PlayerSpot", &root);
                spot.transform().setPosition({50.0f, 0.0f, 0.0f});
                root.addComponent<TaskData>().playerTransform = &spot;
                return root;
            };
        }
        startAt(tasks, giver(tasks, 0));
        EXPECT_EQ(logLinesWith(c.line), 1u) << c.line;
        EXPECT_NE(player().transform().position(), Vector3(0.0f, 0.0f, 0.0f)) << c.line;
        EXPECT_EQ(horse.transform().position(), Vector3(-20.0f, 0.0f, -20.0f)) << c.line;
        finishAndReturn(tasks, 1);
        EXPECT_EQ(player().transform().position(), Vector3(0.0f, 0.0f, 0.0f)) << c.line;
        engine.destroy(&tasks.gameObject());
        engine.destroy(&horse);
        frames(1);
    }
}

}  // namespace
}  // namespace ot::test
