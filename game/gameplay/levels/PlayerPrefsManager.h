#pragma once

#include <string>

// The saved level keys, shared by the town's levels and the menu's level selector. Each call works
// on the running engine's store; with no engine running it logs one line and reads the default.
class PlayerPrefsManager {
public:
    static inline const std::string kOpenWorldLevelNumber = "OpenWorldLevelNumber";
    static inline const std::string kOpenWorldLevelNumberUnlocked = "OpenWorldLevelNumberUnlocked";

    static int getOpenWorldLevelNumber();
    static void setOpenWorldLevelNumber(int LevelNum);
    // 1 under the unlock key of that level.
    static void setLevelUnlockStatus(int lvlNum);
    // Any value but 0 counts as unlocked.
    static bool getLevelUnlockStatus(int lvlNum);
    // The bare unlock key, which nothing writes.
    static int getOpenWorldUnlockedLevelNumber();

    static std::string levelUnlockKey(int lvlNum) { return kOpenWorldLevelNumberUnlocked + std::to_string(lvlNum); }
};
