#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A hub with its player and horse, a wallet, and a task controller whose givers stand below it, each
// level moving the player to a spot of its own.
class TaskGiverControllerTest : public EngineFixture {
protected:
    static constexpr const char* kBakerKey = "Baker(12.35, 0.50, -7.89)";

    void SetUp() override {
        GameObject& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hub->AllPlayers = {[](Engine& e) -> GameObject& {
            GameObject& player = e.createObject("Player");
            player.setTag("Player");
            player.addComponent<SphereCollider>().radius = 0.5f;
            return player;
        }};
        hub->showLoadingEvent = &showLoading;
        hub->hideLoadingEvent = &hideLoading;
        hubObject.setActive(true);
        hub->Horse = &engine.createObject("Horse");
        engine.createObject("Wallet").addComponent<ComboPointsController>();
        frames(1);
    }

    struct GiverSpec {
        std::string name;
        Vector3 position;
        int levels;
        bool active = true;
    };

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

    Template levelTemplate(const std::string& giver, int index) {
        return [this, giver, index](Engine& e) -> GameObject& {
            GameObject& root = e.createObject(giver + "Level" + std::to_string(index));
            auto& data = root.addComponent<TaskData>();
            GameObject& spot = e.createObject("PlayerSpot", &root);
            spot.transform().setPosition({100.0f + static_cast<float>(index), 0.0f, 0.0f});
            data.playerTransform = &spot;
            data.horseTransform = &e.createObject("HorseSpot", &root);
            created.push_back(root.name());
            return root;
        };
    }

    TaskGiver& giver(TaskGiverController& tasks, std::size_t i) { return *tasks.AllTaskGivers.at(i); }
    int cash() { return ComboPointsController::instance->cash; }
    GameObject& player() { return *hub->Player; }
    // Walks the player into the giver's trigger and starts its task.
    void startAt(TaskGiverController& tasks, TaskGiver& g) {
        player().transform().setPosition(g.transform().position());
        frames(1);
        ASSERT_EQ(tasks.CurrentTaskGiver.get(), &g);
        ASSERT_TRUE(tasks.startTaskButton->activeSelf());
        tasks.startCurrentTask();
    }
    void finishAndReturn(TaskGiverController& tasks, int result) {
        tasks.taskFinished(result);
        tasks.endCurrentTask();
        frames(1);
    }
    std::size_t logLinesWith(const std::string& fragment) {
        std::size_t n = 0;
        for (const LogLine& line : Log::lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    GameEvent showLoading{"showLoadingEvent"};
    GameEvent hideLoading{"hideLoadingEvent"};
    GameEvent started{"onTaskStart"};
    GameEvent ended{"onTaskEnd"};
    GameController* hub = nullptr;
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
    for (const Step s : {Step{1, "BakerLevel0", 1, 100, success}, Step{1, "BakerLevel1", 2, 200, success},
                         Step{0, "BakerLevel2", 2, 200, timeOver}, Step{1, "BakerLevel2", 0, 300, success},
                         Step{1, "BakerLevel0", 1, 400, success}}) {
        startAt(tasks, baker);
        EXPECT_EQ(created.back(), s.level);
        tasks.taskFinished(s.result);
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
    for (const Case& c : {Case{{1, 1}, success, 100, 1}, Case{{1, 0}, success, 100, 1},
                          Case{{0, 1}, timeOver, 0, 0}, Case{{2, 1}, success, 100, 1}, Case{{2}, "", 0, 0},
                          Case{{1, 2, 1}, success, 100, 1}}) {
        engine.prefs().deleteAll();
        ComboPointsController::instance->cash = 0;
        TaskGiverController& tasks = makeTasks({{"Baker", {12.346f, 0.5f, -7.891f}, 2}});
        startAt(tasks, giver(tasks, 0));
        for (int report : c.reports) tasks.taskFinished(report);
        EXPECT_EQ(tasks.taskResultsText->text(), c.text) << c.reports.size();
        EXPECT_EQ(cash(), c.cash) << c.reports.front();
        EXPECT_EQ(engine.prefs().getInt(kBakerKey, 0), c.stored) << c.reports.front();
        tasks.endCurrentTask();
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
    startAt(tasks, giver(tasks, 0));
    EXPECT_EQ(started.timesRaised(), 0);
    EXPECT_EQ(showLoading.timesRaised(), 1) << "only the scene's own start";
    EXPECT_TRUE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_TRUE(giver(tasks, 1).gameObject().activeSelf());
    EXPECT_EQ(logLinesWith("has no task levels"), 1u);
}

TEST_F(TaskGiverControllerTest, AGiverInactiveAtTheControllersCreationIsNeitherPutAwayNorBroughtBack) {
    TaskGiverController& tasks =
        makeTasks({{"Baker", {0.0f, 0.0f, 0.0f}, 1}, {"Late", {20.0f, 0.0f, 0.0f}, 1, false}});
    ASSERT_EQ(tasks.AllTaskGivers.size(), 1u);
    GameObject& late = tasks.transform().find("Late")->gameObject();
    late.setActive(true);
    startAt(tasks, giver(tasks, 0));
    EXPECT_FALSE(giver(tasks, 0).gameObject().activeSelf());
    EXPECT_TRUE(late.activeSelf());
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
    EXPECT_EQ(player().transform().position(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_FALSE(baker.gameObject().activeSelf());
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
    engine.clock().setTimeScale(0.0f);
    tasks.giveDoubleTheReward();
    EXPECT_EQ(cash(), 200);
}

}  // namespace
}  // namespace ot::test
