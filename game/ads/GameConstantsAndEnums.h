#pragma once

#include <string>

// The member names of these enums are stored as text (ad location, per-type request keys), so they are
// part of the saved data and must keep their exact spelling.

enum class AdType { Interstitial = 0, Reward = 1, Banner = 2, SmartBanner = 3, MREC = 4 };

enum class AdLocation {
    MainMenu = 0,
    LevelPause = 1,
    LevelFail = 2,
    LevelClear = 3,
    MenuReward = 4,
    MenuVehUnlockReward = 5,
    LevelClearReward = 6,
    LevelSkipReward = 7,
    RewindReward = 8,
    CloseAd = 9,
    MenuTestDrive = 10,
    MREC = 11,
    Banner = 12,
    SmartBanner = 13
};

// Build indices of the two scenes.
enum class SceneIndex { StartingScene = 0, GameplayScene = 1 };

enum class ModeType { EasyParking = 0, Career = 1, HardParking = 2, InfiniteDrive = 3, FreeRoam = 4, Multiplayer = 5 };

enum class InfinteModeTracksType { Desert = 0, Forest = 1, City = 2, Snow = 3 };

// Member name of a value; a value that names no member reads as its decimal number.
std::string enumName(AdType value);
std::string enumName(AdLocation value);
std::string enumName(SceneIndex value);
std::string enumName(ModeType value);
std::string enumName(InfinteModeTracksType value);

class GameConstantsAndEnums {};
