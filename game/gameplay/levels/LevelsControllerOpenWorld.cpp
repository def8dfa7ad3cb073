/*
 * Picks which campaign level is active in the loaded scene. Creation switches the whole list off,
 * then a delayed inIt reads the saved number, corrects it if needed and switches that one level
 * on. From then on currentLevel tells completeCurrentLevel which level to finish. Moving on is
 * split in two: the level itself saves the next number, and nextLevel restarts the game so that
 * inIt runs again.
 */
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/PlayerPrefsManager.h"

void LevelsControllerOpenWorld::registerMethods(ot::ClassInfo& cls) {
    cls.method("disableAllLevels", &LevelsControllerOpenWorld::disableAllLevels);
    cls.method("inIt", &LevelsControllerOpenWorld::inIt);
    cls.method("nextLevel", &LevelsControllerOpenWorld::nextLevel);
    cls.method("watchAdToDoubleTheReward", &LevelsControllerOpenWorld::watchAdToDoubleTheReward);
    cls.method("completeCurrentLevel", &LevelsControllerOpenWorld::completeCurrentLevel);
}

void LevelsControllerOpenWorld::awake() {
    instance = this;
    // Levels go off at creation so that none is in play during the delay before inIt.
    disableAllLevels();
}

void LevelsControllerOpenWorld::start() { invoke("inIt", kStartDelaySeconds); }

void LevelsControllerOpenWorld::disableAllLevels() {
    for (const ot::Ref<LevelOpenWorld>& level : allLevelsOpenWorld) {
        if (LevelOpenWorld* live = level.get()) live->gameObject().setActive(false);
    }
}

// Gives null, with an error logged, for a bad index as well as for an empty slot, so callers just
// test the pointer. The negative test must come before the cast, which would turn -1 into a huge
// unsigned number.
LevelOpenWorld* LevelsControllerOpenWorld::levelAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= allLevelsOpenWorld.size()) {
        ot::Log::error(*this, fmt::format("no level {} among {}", index, allLevelsOpenWorld.size()));
        return nullptr;
    }
    LevelOpenWorld* level = allLevelsOpenWorld[static_cast<std::size_t>(index)].get();
    if (!level) ot::Log::error(*this, fmt::format("level {} is not set", index));
    return level;
}

void LevelsControllerOpenWorld::inIt() {
    inItRun_ = true;
    currentLevel = PlayerPrefsManager::getOpenWorldLevelNumber();
    // Past the last level the campaign starts over; a negative number is taken the same way.
    if (currentLevel < 0 || static_cast<std::size_t>(currentLevel) >= allLevelsOpenWorld.size()) {
        currentLevel = 0;
        PlayerPrefsManager::setOpenWorldLevelNumber(0);
    }
    if (LevelOpenWorld* level = levelAt(currentLevel)) level->gameObject().setActive(true);
}

// Leaves currentLevel alone: the number to load was already saved by the level's completion.
void LevelsControllerOpenWorld::nextLevel() {
    if (GameController* hub = GameController::instance.get()) {
        hub->restartGame();
    } else {
        ot::Log::warning(*this, "no GameController; the next level is not loaded");
    }
}

void LevelsControllerOpenWorld::watchAdToDoubleTheReward() {
    if (AdsShower_I* ads = AdsShower_I::instance.get()) {
        ads->showRewaredAdToDoubeTheReward();
    } else {
        ot::Log::warning(*this, "no AdsShower_I; no ad for the doubled reward");
    }
}

void LevelsControllerOpenWorld::completeCurrentLevel() {
    if (LevelOpenWorld* level = levelAt(currentLevel)) level->completeLevel();
}

void LevelsControllerOpenWorld::describeScreen(std::vector<std::string>& lines) const {
    if (!inItRun_) {
        lines.push_back(fmt::format("levels: {} levels, starting", allLevelsOpenWorld.size()));
        return;
    }
    lines.push_back(fmt::format("levels: level {} of {} in play", currentLevel, allLevelsOpenWorld.size()));
}
