/*
 * Serves as the target of a task level's own wiring. Starting the level zeroes the kill count and
 * schedules the start event; after that the wiring calls in to count kills, show messages, remove
 * mounts or report success. Results leave through the kill goal event, the task controller and the
 * achievement controller, and a missing receiver is logged.
 */
#include "game/gameplay/tasks/TaskData.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/achievements/AchievementController.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "game/gameplay/tasks/TaskHorse.h"

void TaskData::registerMethods(ot::ClassInfo& cls) {
    cls.method("callStartEvent", &TaskData::callStartEvent);
    cls.method("showToastMsg", &TaskData::showToastMsg);
    cls.method("taskCompleted", &TaskData::taskCompleted);
    cls.method("incEnemyKilledAndCheckLevelClear", &TaskData::incEnemyKilledAndCheckLevelClear);
    cls.method("dismountAndDeleteHorse", &TaskData::dismountAndDeleteHorse);
    cls.method("dObj", &TaskData::dObj);
    cls.method("unlockAchievement", &TaskData::unlockAchievement);
}

void TaskData::start() {
    enemyKillsCounter = 0;
    // Delayed calls are made by name, so this string has to match the one in registerMethods.
    invoke("callStartEvent", startEventDelayTime);
}

void TaskData::callStartEvent() { eventToCallAtStart.invoke(); }

void TaskData::showToastMsg(std::string Msg) { GameController::toastFrom(*this, Msg, kToastTitle, "the task message"); }

void TaskData::taskCompleted() {
    if (TaskGiverController* tasks = TaskGiverController::instance.get()) {
        tasks->taskFinished(1);
    } else {
        ot::Log::error(*this, "no TaskGiverController; the task's success is not reported");
    }
}

void TaskData::incEnemyKilledAndCheckLevelClear() {
    ++enemyKillsCounter;
    // With a goal of 3, kills 1 and 2 return here and the third raises the event. With the default
    // goal of 0, the first kill already raises it.
    if (enemyKillsCounter < totalEnemiesToKilled) return;
    if (GameEvent* goal = onAllEnemiesKilledEvent.get()) {
        goal->Raise();
    } else {
        ot::Log::warning(*this, "no onAllEnemiesKilledEvent; the kill goal is reached unheard");
    }
}

void TaskData::dismountAndDeleteHorse(ot::Ref<ot::GameObject> mount) {
    // Drops a pending removal so that the delay starts afresh: mounts handed in at 0 s and 0.6 s
    // are both removed at 1.6 s.
    cancelInvoke("dObj");
    if (!mount) {
        ot::Log::warning(*this, "dismountAndDeleteHorse without a mount; nothing to remove");
    } else {
        // The rider gets off now, while the mount still exists; the mount itself is destroyed only
        // when dObj runs.
        TaskHorse::dismountRider(*mount);
        objToDelete.push_back(mount);
    }
    // Scheduled even when no mount was given, because the cancel above may have dropped the
    // removal of earlier ones.
    invoke("dObj", kMountRemovalSeconds);
}

void TaskData::dObj() {
    for (const ot::Ref<ot::GameObject>& object : objToDelete) engine().destroy(object.get());
}

void TaskData::unlockAchievement(std::string id) {
    if (AchievementController* achievements = AchievementController::Instance.get()) {
        achievements->AchievementProgress(std::move(id));
    } else {
        ot::Log::info(*this, "no AchievementController; achievement " + id + " is not reported");
    }
}

void TaskData::describeScreen(std::vector<std::string>& lines) const {
    std::string line = fmt::format("task level {}: reward {} $", gameObject().name(), taskReward);
    // The kill count is listed only for levels that have a kill goal.
    if (totalEnemiesToKilled > 0) line += fmt::format(" | kills {}/{}", enemyKillsCounter, totalEnemiesToKilled);
    lines.push_back(line);
}
