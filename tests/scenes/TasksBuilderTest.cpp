/*
 * Plays the town's tasks from start to payment: the levels of all givers are started, finished and
 * ended in turn, the smith's first level is won by real defeats, and a second payment is followed
 * to its toast. Cases enter a task through startLevel, which passes the level number by way of the
 * saved preferences and not as an argument to the controller. Cash is shared by the whole scene,
 * so rewards are checked as differences from an amount read earlier in the same case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The town as the program builds it, past its start.
class TasksBuilderTest : public EngineFixture {
protected:
    TasksBuilderTest() {
        registerModalWindowTemplates(engine.resources());
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(2.5);
    }

    TaskGiverController& tasks() { return *TaskGiverController::instance; }
    // An unknown name records a failure and still returns the first giver, because a reference
    // must refer to something and the case runs on; the list must therefore not be empty.
    TaskGiver& giverNamed(const std::string& name) {
        for (const Ref<TaskGiver>& giver : tasks().AllTaskGivers) {
            if (giver->gameObject().name() == name) return *giver;
        }
        ADD_FAILURE() << "no giver " << name;
        return *tasks().AllTaskGivers.front();
    }
    // The giver's level `index` as its task start creates it.
    TaskData& startLevel(TaskGiver& giver, int index) {
        // The number has to be stored before the button is shown, since the controller is handed
        // only the giver. This overwrites whatever progress was saved for that giver.
        engine.prefs().setInt(giver.savedTaskLevelKey(), index);
        tasks().showTaskButton(giver);
        tasks().startCurrentTask();
        frames(1);
        return *giver.currentTaskData;
    }
    // Gives null while no toast is active, so a caller can tell "no toast" from "a toast with
    // another header".
    ToastModalWindow* toast() {
        GameObject* object = engine.findActive("ToastModalWindow");
        return object ? object->getComponent<ToastModalWindow>() : nullptr;
    }
    int cash() { return ComboPointsController::instance->cash; }
};

TEST_F(TasksBuilderTest, EveryGiverHasUniqueNamesTwoOrMoreLevelsAndEveryMovingLevelBothSpots) {
    ASSERT_GE(tasks().AllTaskGivers.size(), 3u);
    // Givers and levels share one set, so a level may not carry a giver's name either; insert
    // reports false on a repeat.
    std::set<std::string> names;
    for (const Ref<TaskGiver>& giver : tasks().AllTaskGivers) {
        EXPECT_TRUE(names.insert(giver->gameObject().name()).second) << giver->gameObject().name();
        EXPECT_GE(giver->taskLevelsList.size(), 2u) << giver->gameObject().name();
        for (std::size_t i = 0; i < giver->taskLevelsList.size(); ++i) {
            TaskData& level = startLevel(*giver, static_cast<int>(i));
            EXPECT_TRUE(names.insert(level.gameObject().name()).second) << level.gameObject().name();
            // Compares presence only: a level with both spots or with neither passes, one with a
            // single spot fails.
            EXPECT_EQ(static_cast<bool>(level.playerTransform), static_cast<bool>(level.horseTransform))
                << level.gameObject().name();
            // The level is finished, ended and given a frame before the next one starts, so no
            // task is started on top of a running one.
            tasks().taskFinished(0);
            tasks().endCurrentTask();
            frames(1);
        }
    }
}

TEST_F(TasksBuilderTest, TheSmithsDebtorsCountTowardTheGoalAndTheThirdDefeatPaysOnce) {
    TaskData& level = startLevel(giverNamed("Smith"), 0);
    ASSERT_EQ(level.totalEnemiesToKilled, 3);
    const int before = cash();
    for (int i = 1; i <= 3; ++i) {
        Transform* enemy = level.transform().find("SmithDebtorsEnemy" + std::to_string(i));
        ASSERT_NE(enemy, nullptr) << i;
        // Looked at before each blow, so with a goal of 3 the panel must still be hidden after the
        // first and second defeats and may open only with the third.
        EXPECT_FALSE(tasks().taskResultsPanel->activeSelf()) << i;
        enemy->gameObject().getComponent<EnemyMeleeAI>()->takeDamageAmount(10000.0f);
        frames(1);
    }
    EXPECT_EQ(level.enemyKillsCounter, 3);
    EXPECT_TRUE(tasks().taskResultsPanel->activeSelf());
    EXPECT_EQ(cash(), before + level.taskReward);
    EXPECT_EQ(level.taskReward, 150);
    // A fourth counted defeat raises the goal again: the result stands, nothing is paid twice.
    level.incEnemyKilledAndCheckLevelClear();
    EXPECT_EQ(cash(), before + level.taskReward);
    // Winning level 0 saves 1 as the next level; the extra count above must not move it on to 2.
    EXPECT_EQ(engine.prefs().getInt(giverNamed("Smith").savedTaskLevelKey()), 1);
}

TEST_F(TasksBuilderTest, TheSecondPaymentSaysWhatItPaidHalfARealSecondLaterEvenPaused) {
    TaskData& level = startLevel(giverNamed("Smith"), 0);
    tasks().taskFinished(1);
    // Read after the task is finished, so the next check sees the second payment alone: 150 more
    // for this level.
    const int paid = cash();
    // Scaled time stands still from here on, so the toast can arrive only if its delay runs on
    // real time.
    engine.clock().setTimeScale(0.0f);
    tasks().giveDoubleTheReward();
    EXPECT_EQ(cash(), paid + level.taskReward);
    tasks().endCurrentTask();
    // The two waits bracket the half second: at 0.45 the toast must not be there, at 0.55 it must,
    // and neither check hangs on one exact frame.
    seconds(0.45);
    // Another toast may be up at this moment; only one with this header would be too early.
    ASSERT_TRUE(toast() == nullptr || toast()->Header() != "Double Reward");
    seconds(0.1);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->Header(), "Double Reward");
    EXPECT_EQ(toast()->Body(), "More reward of 150$ added into your account.");
}

}  // namespace
}  // namespace ot::test
