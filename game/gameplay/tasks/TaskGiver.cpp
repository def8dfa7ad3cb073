/*
 * Offers a series of task levels at one spot and carries the player into and out of them. A player
 * entering the trigger on foot gets the task button; starting creates the saved level from its
 * template, raises the loading screen, records where the player stood and moves player and horse.
 * Ending raises the loading screen again and schedules the way back, which restores the player and
 * then destroys the level. Saving advances the stored index and pays the reward from the level
 * still loaded, so it has to run before that level is destroyed.
 */
#include "game/gameplay/tasks/TaskGiver.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "game/gameplay/tasks/TaskHorse.h"
#include "game/gameplay/tasks/WorldPositionText.h"

void TaskGiver::registerMethods(ot::ClassInfo& cls) {
    cls.method("setSavedTaskLevel", &TaskGiver::setSavedTaskLevel);
    cls.method("saveTask", &TaskGiver::saveTask);
    cls.method("startTaskLevel", &TaskGiver::startTaskLevel);
    cls.method("hideLoading", &TaskGiver::hideLoading);
    cls.method("endTaskLevel", &TaskGiver::endTaskLevel);
    cls.method("changePos", &TaskGiver::changePos);
    cls.method("showTaskButton", &TaskGiver::showTaskButton);
    cls.method("hideTaskButton", &TaskGiver::hideTaskButton);
}

// The key joins the object's name and its position, so givers sharing a name keep separate
// progress. Renaming or moving a giver changes the key, and its progress starts again at level 0.
std::string TaskGiver::savedTaskLevelKey() const {
    std::string key;
    key.reserve(gameObject().name().size() + 48);
    key += gameObject().name();
    WorldPositionText::appendOf(key, transform().position());
    return key;
}

int TaskGiver::getSavedTaskLevel() const { return savedIndex(true); }

// Yields 0 for anything out of range: with 3 levels, a stored 3 or -1 gives 0. An empty list gives
// 0 as well, so callers must rule that out before indexing. With report off, the same fallback
// happens without the warning.
int TaskGiver::savedIndex(bool report) const {
    const std::string key = savedTaskLevelKey();
    const int saved = engine().prefs().getInt(key, 0);
    if (saved < 0 || static_cast<std::size_t>(saved) >= taskLevelsList.size()) {
        if (report && saved != 0) {
            ot::Log::warning(*this, fmt::format("saved level {} under {} is outside its {} levels; level 0 is offered",
                                                saved, key, taskLevelsList.size()));
        }
        return 0;
    }
    return saved;
}

void TaskGiver::setSavedTaskLevel() {
    const int next = getSavedTaskLevel() + 1;
    // The last level wraps to the first: with 3 levels the stored index goes 0, 1, 2, 0.
    engine().prefs().setInt(savedTaskLevelKey(), static_cast<std::size_t>(next) < taskLevelsList.size() ? next : 0);
}

void TaskGiver::saveTask() {
    // Progress moves on even if the payment below fails. The reward is still that of the level
    // just played, since it is read from the created level and not from the new index.
    setSavedTaskLevel();
    const TaskData* level = currentTaskData.get();
    if (!level) {
        ot::Log::error(*this, "no task level; no reward is paid");
        return;
    }
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(level->taskReward);
    } else {
        ot::Log::error(*this, "no ComboPointsController; the task reward is not paid");
    }
}

// Makes the same two checks as startTaskLevel but creates nothing, so it can be asked beforehand.
bool TaskGiver::hasLevelToStart() const {
    if (taskLevelsList.empty()) {
        ot::Log::error(*this, "no task levels; nothing is started");
        return false;
    }
    const int index = savedIndex(false);
    if (!taskLevelsList[static_cast<std::size_t>(index)]) {
        ot::Log::error(*this, fmt::format("task level {} is not set; nothing is started", index));
        return false;
    }
    return true;
}

void TaskGiver::startTaskLevel() {
    if (taskLevelsList.empty()) {
        ot::Log::error(*this, "no task levels; nothing is started");
        return;
    }
    const int index = getSavedTaskLevel();
    const ot::Template& level = taskLevelsList[static_cast<std::size_t>(index)];
    if (!level) {
        ot::Log::error(*this, fmt::format("task level {} is not set; nothing is started", index));
        return;
    }
    ot::GameObject& created = engine().instantiate(level);
    currentTaskData = created.getComponent<TaskData>();
    // Cleared for each run, so that a level which moves nobody does not send the player back to a
    // spot saved by an earlier one.
    movedPlayer_ = false;
    horsePoseSaved_ = false;
    if (!currentTaskData) ot::Log::error(*this, "task level " + created.name() + " carries no TaskData");

    GameController* hub = GameController::instance.get();
    if (!hub) ot::Log::error(*this, "no GameController; no loading screen and no move");
    // Raised before the move, so the loading screen is called for ahead of the jump to the level's
    // spot.
    if (hub) raiseIfSet(hub->showLoadingEvent);
    if (const TaskData* data = currentTaskData.get(); data && hub) {
        if (!data->msgDescription.empty()) hub->ShowToastMessage(data->msgDescription, data->msgTitle);
        if (data->playerTransform) movePlayerAndHorseToLevel(*data);
    }
    // Reached even when the hub or the level's TaskData is missing, so a loading screen that was
    // raised also gets its call to lift.
    invoke("hideLoading", taskEnterExitTime);
}

// The caller must have checked that the hub exists and that the level has a player spot; both are
// dereferenced here without a test.
void TaskGiver::movePlayerAndHorseToLevel(const TaskData& level) {
    GameController& hub = *GameController::instance;
    ot::GameObject* player = hub.Player.get();
    if (!player) {
        ot::Log::error(*this, "no player; the task is played where it stands");
        return;
    }
    raiseIfSet(hub.CallHorseButtonHideEvent);
    movedPlayer_ = true;
    // The pose has to be read before the player is placed below, or the way back would lead to the
    // level's own spot.
    playerOrgPos = player->transform().position();
    playerOrgRot = player->transform().rotation();
    const ot::Transform& spot = level.playerTransform->transform();
    player->transform().setPositionAndRotation(spot.position(), spot.rotation());

    ot::GameObject* horse = hub.Horse.get();
    if (!horse) {
        ot::Log::warning(*this, "no horse; only the player is moved");
        return;
    }
    // Only the rotation is kept, because the way back works out a new position for the horse.
    horseOrgRot = horse->transform().rotation();
    // Set before the horse spot is looked at, so a horse that stayed where it was is also placed
    // by the player on return.
    horsePoseSaved_ = true;
    if (const ot::GameObject* horseSpot = level.horseTransform.get()) {
        TaskHorse::place(*this, *horse, horseSpot->transform().position(), horseSpot->transform().rotation());
    } else {
        ot::Log::warning(*this, "task level " + level.gameObject().name() + " has no horse spot; the horse stays");
    }
}

void TaskGiver::hideLoading() {
    if (GameController* hub = GameController::instance.get()) {
        raiseIfSet(hub->hideLoadingEvent);
    } else {
        ot::Log::error(*this, "no GameController; the loading screen is not lifted");
    }
}

void TaskGiver::endTaskLevel() {
    if (GameController* hub = GameController::instance.get()) raiseIfSet(hub->showLoadingEvent);
    // A rider is moved only after the enter and exit time, and the loading screen lifts a second
    // later; on foot the move has no delay. With a time of 3 s, riding moves at 3 and lifts at 4,
    // on foot moves at 0 and lifts at 3.
    if (TaskHorse::playerRides()) {
        invoke("changePos", taskEnterExitTime);
        invoke("hideLoading", taskEnterExitTime + 1.0f);
    } else {
        invoke("changePos", 0.0f);
        invoke("hideLoading", taskEnterExitTime);
    }
    if (TaskGiverController* tasks = TaskGiverController::instance.get()) tasks->CurrentTaskGiver = nullptr;
}

void TaskGiver::changePos() {
    if (movedPlayer_) movePlayerAndHorseBack();
    // Cleared after the return, so a repeated call does not pull the player back again.
    movedPlayer_ = false;
    // The level goes last, once the player and the horse have been moved out of it.
    if (TaskData* level = currentTaskData.get()) engine().destroy(&level->gameObject());
}

void TaskGiver::movePlayerAndHorseBack() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::error(*this, "no GameController; the player is not brought back");
        return;
    }
    if (ot::GameObject* player = hub->Player.get()) {
        player->transform().setPositionAndRotation(playerOrgPos, playerOrgRot);
    } else {
        ot::Log::error(*this, "no player to bring back");
    }
    if (ot::GameObject* horse = hub->Horse.get(); horse && horsePoseSaved_) {
        // The horse is set off from the player's old position along the giver's forward direction,
        // not the player's, so the two do not end up on one point.
        TaskHorse::place(*this, *horse, playerOrgPos + transform().forward() * kHorseReturnDistance, horseOrgRot);
    } else {
        ot::Log::warning(*this, "no horse to bring back");
    }
    raiseIfSet(hub->showPlayerUiEvent);
    raiseIfSet(hub->CallHorseButtonShowEvent);
}

void TaskGiver::showTaskButton() {
    if (TaskGiverController* tasks = TaskGiverController::instance.get()) {
        tasks->showTaskButton(*this);
    } else {
        ot::Log::error(*this, "no TaskGiverController; no task is offered");
    }
}

void TaskGiver::hideTaskButton() {
    if (TaskGiverController* tasks = TaskGiverController::instance.get()) tasks->hideTaskButton();
}

// A riding player is ignored both on entry and on exit, so passing through on horseback leaves the
// button as it is.
bool TaskGiver::playerOnFoot(const ot::Collider& other) const {
    return other.gameObject().compareTag(kPlayerTag) && !TaskHorse::playerRides();
}

void TaskGiver::onTriggerEnter(ot::Collider& other) {
    if (playerOnFoot(other)) showTaskButton();
}

void TaskGiver::onTriggerExit(ot::Collider& other) {
    if (playerOnFoot(other)) hideTaskButton();
}

void TaskGiver::describeScreen(std::vector<std::string>& lines) const {
    // Uses the quiet lookup, so describing the screen does not log a bad saved index. The level
    // number counts from 0: the first of three reads "level 0 of 3".
    lines.push_back(fmt::format("task giver {}: offers level {} of {}", savedTaskLevelKey(), savedIndex(false),
                                taskLevelsList.size()));
}
