#pragma once

#include <cstdint>
#include <filesystem>

namespace ot {

struct EngineConfig {
    std::uint64_t seed = 1;
    // Empty: the preference store lives in memory only.
    std::filesystem::path prefsFile;
};

}  // namespace ot
