/*
 * Wraps the engine's preference store for level progress: one number for the level to play and one
 * unlock flag per level, whose key ends in the level number. Each accessor fetches the store anew
 * through one helper.
 */
#include "game/gameplay/levels/PlayerPrefsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace {

// The operation name goes into the error line. Callers must handle null: getters then give 0 or
// false, and setters drop the write.
ot::PreferenceStore* store(const char* operation) {
    ot::Engine* engine = ot::Engine::current();
    if (!engine) {
        ot::Log::error(std::string("PlayerPrefsManager.") + operation + ": no running engine");
        return nullptr;
    }
    return &engine->prefs();
}

}  // namespace

int PlayerPrefsManager::getOpenWorldLevelNumber() {
    ot::PreferenceStore* prefs = store("getOpenWorldLevelNumber");
    return prefs ? prefs->getInt(kOpenWorldLevelNumber, 0) : 0;
}

void PlayerPrefsManager::setOpenWorldLevelNumber(int LevelNum) {
    if (ot::PreferenceStore* prefs = store("setOpenWorldLevelNumber")) prefs->setInt(kOpenWorldLevelNumber, LevelNum);
}

void PlayerPrefsManager::setLevelUnlockStatus(int lvlNum) {
    if (ot::PreferenceStore* prefs = store("setLevelUnlockStatus")) prefs->setInt(levelUnlockKey(lvlNum), 1);
}

// Level 3 is looked up under "OpenWorldLevelNumberUnlocked3"; a key not yet written reads 0, which
// means locked.
bool PlayerPrefsManager::getLevelUnlockStatus(int lvlNum) {
    ot::PreferenceStore* prefs = store("getLevelUnlockStatus");
    return prefs && prefs->getInt(levelUnlockKey(lvlNum), 0) != 0;
}

int PlayerPrefsManager::getOpenWorldUnlockedLevelNumber() {
    ot::PreferenceStore* prefs = store("getOpenWorldUnlockedLevelNumber");
    return prefs ? prefs->getInt(kOpenWorldLevelNumberUnlocked, 0) : 0;
}
