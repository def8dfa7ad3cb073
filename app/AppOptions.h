#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ot {

// What the simulated ads service answers with; the ads stand-in reads it when it starts.
enum class AdsSetting { Fill, NoFill, Fail };

enum class AppMode { Demo, Play, Run };

// Everything the command line decides.
struct AppOptions {
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    int fps = 60;
    // Unset: the first scene (the menu), or whatever is registered first.
    std::optional<int> startScene;
    AdsSetting ads = AdsSetting::Fill;
    AppMode mode = AppMode::Demo;
    std::vector<std::string> files;

    std::filesystem::path prefsFile() const { return dataDir / "prefs.db"; }

    static const char* adsSettingName(AdsSetting setting);
    static std::optional<AdsSetting> parseAdsSetting(const std::string& name);
};

}  // namespace ot
