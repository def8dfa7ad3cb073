/*
 * Carries one town task from the start button to the return, with the giver doing the level work
 * and this controller holding the state. showTaskButton sets the current giver, startCurrentTask
 * starts its level and puts the givers away, taskFinished records the result and opens the panel,
 * and endCurrentTask undoes the start. taskRunning_ spans start to end, while resultGiven_ marks
 * the stretch between the result and the end. Results, the second payment and the end first pass
 * through giverWithLiveLevel, so they do nothing outside a running task.
 */
#include "game/gameplay/tasks/TaskGiverController.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"

void TaskGiverController::registerMethods(ot::ClassInfo& cls) {
    cls.method("hideTaskButton", &TaskGiverController::hideTaskButton);
    cls.method("startCurrentTask", &TaskGiverController::startCurrentTask);
    cls.method("taskFinished", &TaskGiverController::taskFinished);
    cls.method("endCurrentTask", &TaskGiverController::endCurrentTask);
    cls.method("watchAdToDoubleTheReward", &TaskGiverController::watchAdToDoubleTheReward);
    cls.method("giveDoubleTheReward", &TaskGiverController::giveDoubleTheReward);
    cls.method("callMsgAfterTime", &TaskGiverController::callMsgAfterTime);
}

// The list is rebuilt from the children here, so a giver added below this object later is not put
// away or brought back with the others.
void TaskGiverController::awake() {
    instance = this;
    AllTaskGivers.clear();
    for (TaskGiver* giver : gameObject().getComponentsInChildren<TaskGiver>()) AllTaskGivers.emplace_back(giver);
}

void TaskGiverController::showTaskButton(TaskGiver& tg) {
    CurrentTaskGiver = &tg;
    setActiveIfSet(startTaskButton, true);
}

// Only the button goes; CurrentTaskGiver stays set, because the result, the second payment and the
// end still need it after the button is hidden.
void TaskGiverController::hideTaskButton() { setActiveIfSet(startTaskButton, false); }

void TaskGiverController::setGiversActive(bool active) {
    for (const ot::Ref<TaskGiver>& giver : AllTaskGivers) {
        // A giver destroyed since awake reads as null and is skipped.
        if (TaskGiver* live = giver.get()) live->gameObject().setActive(active);
    }
}

void TaskGiverController::startCurrentTask() {
    TaskGiver* giver = CurrentTaskGiver.get();
    if (!giver) {
        ot::Log::error(*this, "no task giver; no task is started");
        return;
    }
    // Checked before the start is raised: a start that cannot end must not begin.
    if (giver->taskLevelsList.empty()) {
        ot::Log::error(*this, "task giver " + giver->gameObject().name() + " has no task levels; no task is started");
        return;
    }
    // Silent here because hasLevelToStart logs its own line when it fails.
    if (!giver->hasLevelToStart()) return;
    hideTaskButton();
    taskRunning_ = true;
    resultGiven_ = false;
    // Listeners run before the level is created and while the givers are still active.
    raiseIfSet(onTaskStart);
    giver->startTaskLevel();
    // Comes after startTaskLevel, so the current giver is still active while it sets its level up;
    // it is then put away with the rest.
    setGiversActive(false);
}

TaskGiver* TaskGiverController::giverWithLiveLevel(const char* what) const {
    TaskGiver* giver = CurrentTaskGiver.get();
    if (!giver || !taskRunning_ || !giver->currentTaskData) {
        ot::Log::warning(*this, fmt::format("no task running; {} does nothing", what));
        return nullptr;
    }
    return giver;
}

void TaskGiverController::taskFinished(int Val) {
    TaskGiver* giver = giverWithLiveLevel("a task result");
    if (!giver) return;
    if (resultGiven_) {
        ot::Log::warning(*this, fmt::format("the task has its result; result {} is ignored", Val));
        return;
    }
    if (Val == 1) {
        // Set before saveTask, which advances the saved level and pays: a second report of 1 stops
        // at the check above and neither pays nor advances again.
        resultGiven_ = true;
        giver->saveTask();
        text = kSuccessText;
    } else if (Val == 0) {
        resultGiven_ = true;
        text = kTimeOverText;
    }
    ot::Log::info(*this, fmt::format("achievement {} reported", kTaskAchievement));
    if (GameController* hub = GameController::instance.get()) {
        hub->unlockAchievement(kTaskAchievement);
    } else {
        ot::Log::warning(*this, "no GameController; the task is not reported");
    }
    if (ot::Text* label = taskResultsText.get()) label->setText(text);
    setActiveIfSet(taskResultsPanel, true);
}

void TaskGiverController::endCurrentTask() {
    TaskGiver* giver = giverWithLiveLevel("the task's end");
    if (!giver) return;
    // Cleared before the event is raised, so a listener that calls endCurrentTask again gets only
    // the log line. The level itself still exists until endTaskLevel below.
    taskRunning_ = false;
    raiseIfSet(onTaskEnd);
    setActiveIfSet(taskResultsPanel, false);
    giver->endTaskLevel();
    setGiversActive(true);
}

void TaskGiverController::watchAdToDoubleTheReward() {
    if (AdsShower_I* ads = AdsShower_I::instance.get()) {
        ads->showRewaredAdToDoubeTheReward();
    } else {
        ot::Log::warning(*this, "no AdsShower_I; no ad for the doubled reward");
    }
}

void TaskGiverController::giveDoubleTheReward() {
    TaskGiver* giver = giverWithLiveLevel("the second payment");
    if (!giver) return;
    // Copied now because the message comes half a second later, when the level and its data may
    // already be removed.
    const int amount = giver->currentTaskData->taskReward;
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(amount);
    } else {
        ot::Log::error(*this, "no ComboPointsController; the second payment is not made");
        return;
    }
    startRoutine(InvokeRealtimeCoroutine(
        [this, amount] {
            // Set when the message is due, not at payment, so two payments close together each
            // announce their own amount.
            doubledAmount_ = amount;
            callMsgAfterTime();
        },
        kDoubleRewardMessageSeconds));
}

void TaskGiverController::callMsgAfterTime() {
    GameController::toastFrom(*this, fmt::format("More reward of {}$ added into your account.", doubledAmount_),
                              "Double Reward", "the second payment's message");
}

// The wait counts real seconds, not game time. The action is moved into the routine, which owns it
// until it runs.
ot::Routine TaskGiverController::InvokeRealtimeCoroutine(std::function<void()> action, float seconds) {
    return ot::afterRealSeconds(seconds, std::move(action));
}

// With five givers, a result given and the end still to come, the line reads "tasks: 5 givers | at
// <name> | task over".
void TaskGiverController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = fmt::format("tasks: {} givers", AllTaskGivers.size());
    if (const TaskGiver* giver = CurrentTaskGiver.get()) {
        line += fmt::format(" | at {}", giver->gameObject().name());
        if (taskRunning_) line += resultGiven_ ? " | task over" : " | task running";
    }
    lines.push_back(line);
}
