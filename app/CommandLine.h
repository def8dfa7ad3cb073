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
    // What to print instead of running: --help, --version.
    enum class Request { None, Help, Version };
    struct Parsed {
        std::optional<AppOptions> options;  // empty on a usage error or a request
        std::string error;                  // empty for a request
        Request request = Request::None;
    };

    // `args` leaves out the program name. The environment gives the default data folder.
    static Parsed parse(const std::vector<std::string>& args);
    // The forms, the options and the scenario commands.
    static std::string usage();
    static std::string version();
    // $XDG_DATA_HOME/opentown, else $HOME/.local/share/opentown; null or empty means unset.
    static std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home);
};

}  // namespace ot
