/*
 * Runs one campaign level from its start response to its completion. The scene's events and
 * delayed calls drive it through the registered names, while the player is reached through
 * GameController's instance. Defeats raise a counter, and reaching the target leads after a delay
 * to completeLevel, which saves the progress that LevelsControllerOpenWorld reads on the next
 * scene load. The start response has to run before startThisLevel is called, because start hides
 * the player afterwards.
 */
#include "game/gameplay/levels/LevelOpenWorld.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberGuard.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/PlayerPrefsManager.h"
#include "platform/fx/FollowCamera.h"

void LevelOpenWorld::registerMethods(ot::ClassInfo& cls) {
    cls.method("startThisLevel", &LevelOpenWorld::startThisLevel);
    cls.method("setPlayerPosition", &LevelOpenWorld::setPlayerPosition);
    cls.method("countEnemiesKilled", &LevelOpenWorld::countEnemiesKilled);
    // countEnemiesKilled schedules this method by the same string, so the two spellings must stay
    // equal.
    cls.method("completeLevel", &LevelOpenWorld::completeLevel);
    cls.method("showNotificationMsg", &LevelOpenWorld::showNotificationMsg);
}

void LevelOpenWorld::start() {
    onLevelStartEvent.invoke();
    GameController* hub = GameController::instance.get();
    if (ot::GameObject* player = hub ? hub->Player.get() : nullptr) {
        player->setActive(false);
    } else {
        ot::Log::warning(*this, "no player to hide at the level's start");
    }
}

// Placing comes before showing, so the player appears at the spot. If the placing fails, the
// player is still shown, at the old position.
void LevelOpenWorld::startThisLevel() {
    setPlayerPosition();
    GameController* hub = GameController::instance.get();
    if (ot::GameObject* player = hub ? hub->Player.get() : nullptr) player->setActive(true);
}

// Both lookups come before the first move, so a missing spot or player leaves player, camera and
// hub untouched. A missing camera is only logged, and the hub call at the end still runs.
void LevelOpenWorld::setPlayerPosition() {
    const ot::GameObject* spot = posForPlayer.get();
    if (!spot) {
        ot::Log::warning(*this, "posForPlayer is not set; the player stays where they are");
        return;
    }
    const ot::Vector3 position = spot->transform().position();
    const ot::Quaternion rotation = spot->transform().rotation();
    GameController* hub = GameController::instance.get();
    ot::GameObject* player = hub ? hub->Player.get() : nullptr;
    if (!player) {
        ot::Log::warning(*this, "no player to place at the level's start");
        return;
    }
    player->transform().setPosition(position);
    player->transform().setRotation(rotation);
    if (ot::FollowCamera* camera = engine().findObjectOfType<ot::FollowCamera>()) {
        camera->transform().setPosition(position);
        camera->transform().setRotation(rotation);
        // The rig keeps its own heading and eases after the player: it faces the spot's way and takes
        // its place behind the player at once, rather than gliding across the town from where it was.
        camera->setHeading(rotation.eulerAngles().y);
        camera->snapToTarget();
    } else {
        ot::Log::warning(*this, "no follow camera to move to the level's start");
    }
    hub->setStartPos();
}

void LevelOpenWorld::countEnemiesKilled() {
    enemyKilledCounter = ot::NumberGuard::add(enemyKilledCounter, 1, "enemyKilledCounter");
    // With a target of 1, a defeat at second 0 completes the level at second 3; another at second
    // 1 schedules a call for second 4, which completed_ turns away.
    if (enemyKilledCounter >= totalEnemiesToKill) invoke("completeLevel", kCompleteDelaySeconds);
}

void LevelOpenWorld::completeLevel() {
    if (completed_) {
        ot::Log::info(*this, "completeLevel ignored; the level is already completed");
        return;
    }
    // Set before the completion response runs, so a response that calls completeLevel again is
    // ignored instead of raising the saved number twice.
    completed_ = true;
    // Counts on from the saved number, not from an index of this level: a saved 4 becomes 5, and
    // level 5 is unlocked. No upper limit applies here; the controller's inIt brings a number past
    // the last level back to 0.
    const int next = ot::NumberGuard::add(PlayerPrefsManager::getOpenWorldLevelNumber(), 1, "OpenWorldLevelNumber");
    PlayerPrefsManager::setOpenWorldLevelNumber(next);
    PlayerPrefsManager::setLevelUnlockStatus(next);
    onLevelCompleteEvent.invoke();
}

void LevelOpenWorld::showNotificationMsg(std::string Msg) {
    if (GameController* hub = GameController::instance.get()) {
        hub->ShowToastMessage(Msg);
    } else {
        ot::Log::warning(*this, "no GameController; the objective is not shown");
    }
}

void LevelOpenWorld::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(fmt::format("enemies defeated {} of {}{}", enemyKilledCounter, totalEnemiesToKill,
                                completed_ ? " (completed)" : ""));
}
