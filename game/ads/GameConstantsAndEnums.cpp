/*
 * Turns enum values into their member names through one constexpr table per enum, indexed by the
 * numeric value. The enumName overloads share nameOrNumber, so the order of each table must match
 * the numbers in the enum declaration.
 */
#include "game/ads/GameConstantsAndEnums.h"

#include <array>
#include <string_view>

namespace {

template <std::size_t N>
std::string nameOrNumber(const std::array<std::string_view, N>& names, int value) {
    // Both ends are checked before indexing: with the five ad type names, 4 gives "MREC", while 5
    // and -1 come back as "5" and "-1".
    if (value >= 0 && static_cast<std::size_t>(value) < N) return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

constexpr std::array<std::string_view, 5> kAdTypeNames{"Interstitial", "Reward", "Banner", "SmartBanner", "MREC"};

// A std::array fills missing initializers with empty views, so a forgotten name still compiles and
// then reads as empty text.
constexpr std::array<std::string_view, 14> kAdLocationNames{
    "MainMenu",         "LevelPause",      "LevelFail",    "LevelClear", "MenuReward",    "MenuVehUnlockReward",
    "LevelClearReward", "LevelSkipReward", "RewindReward", "CloseAd",    "MenuTestDrive", "MREC",
    "Banner",           "SmartBanner"};

constexpr std::array<std::string_view, 2> kSceneIndexNames{"StartingScene", "GameplayScene"};

constexpr std::array<std::string_view, 6> kModeTypeNames{"EasyParking",   "Career",   "HardParking",
                                                         "InfiniteDrive", "FreeRoam", "Multiplayer"};

constexpr std::array<std::string_view, 4> kTrackNames{"Desert", "Forest", "City", "Snow"};

}  // namespace

std::string enumName(AdType value) { return nameOrNumber(kAdTypeNames, static_cast<int>(value)); }
std::string enumName(AdLocation value) { return nameOrNumber(kAdLocationNames, static_cast<int>(value)); }
std::string enumName(SceneIndex value) { return nameOrNumber(kSceneIndexNames, static_cast<int>(value)); }
std::string enumName(ModeType value) { return nameOrNumber(kModeTypeNames, static_cast<int>(value)); }
std::string enumName(InfinteModeTracksType value) { return nameOrNumber(kTrackNames, static_cast<int>(value)); }
