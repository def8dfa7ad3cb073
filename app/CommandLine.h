#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace ot {

// Reads `opentown [options] demo | play | run FILE...`.
class CommandLine {
public:
    struct Parsed {
        std::optional<AppOptions> options;  // empty on a usage error or a help request
        std::string error;                  // empty for a help request
    };

    // `args` leaves out the program name. The environment gives the default data folder.
    static Parsed parse(const std::vector<std::string>& args);
    static std::string usage();
    // $XDG_DATA_HOME/opentown, else $HOME/.local/share/opentown; null or empty means unset.
    static std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home);
};

}  // namespace ot
