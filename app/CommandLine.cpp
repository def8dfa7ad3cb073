/*
 * Turns the argument list into AppOptions, an error text or a help or version request, and writes
 * the usage text. parse starts from the defaults, lets a table of setters change them option by
 * option, then reads the mode word and takes what follows as files. The first problem ends the
 * parse with an error and no options, so a caller does not see half-read ones.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/ScenarioInterpreter.h"
#include "app/TextFormat.h"

namespace ot {

namespace {

// T decides the accepted range: from_chars fails on overflow, and takes a minus sign for signed
// types but not for unsigned ones.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: 12x reads as 12 without an error, but leaves ptr at the x.
    return ec == std::errc() && ptr == end;
}

// The usage text spells this limit out as 1000, so change the two together.
constexpr int kMaxFps = 1000;

using OptionSetter = std::function<std::string(AppOptions&, const std::string&)>;

// Maps an option name to a function that stores its value and returns an empty string, or returns
// the error text and so stops the parse. A new option needs an entry here and a line in usage().
const std::map<std::string, OptionSetter>& optionSetters() {
    static const std::map<std::string, OptionSetter> setters = {
        {"--data",
         [](AppOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--data needs a folder";
             o.dataDir = v;
             return {};
         }},
        {"--seed",
         [](AppOptions& o, const std::string& v) -> std::string {
             // The seed is unsigned, so -1 is refused and does not wrap to a huge number. 12x may
             // leave 12 in o.seed, but parse then returns no options.
             return parseWhole(v, o.seed) ? std::string() : "--seed needs a whole number, got \"" + v + "\"";
         }},
        {"--fps",
         [](AppOptions& o, const std::string& v) -> std::string {
             // Read into a local so that o.fps changes after the range check: 1 and 1000 pass, 0
             // and 1001 do not.
             int fps = 0;
             if (!parseWhole(v, fps) || fps < 1 || fps > kMaxFps) {
                 return "--fps needs a whole number from 1 to " + std::to_string(kMaxFps) + ", got \"" + v + "\"";
             }
             o.fps = fps;
             return {};
         }},
        {"--scene",
         [](AppOptions& o, const std::string& v) -> std::string {
             int scene = 0;
             // Checks the sign alone; whether a scene with that index exists is not known here.
             if (!parseWhole(v, scene) || scene < 0) return "--scene needs a build index, got \"" + v + "\"";
             o.startScene = scene;
             return {};
         }},
        {"--ads",
         [](AppOptions& o, const std::string& v) -> std::string {
             auto setting = AppOptions::parseAdsSetting(v);
             if (!setting) return "--ads takes fill, nofill or fail, got \"" + v + "\"";
             o.ads = *setting;
             return {};
         }},
    };
    return setters;
}

std::optional<AppMode> parseMode(const std::string& word) {
    if (word == "demo") return AppMode::Demo;
    if (word == "play") return AppMode::Play;
    if (word == "run") return AppMode::Run;
    return std::nullopt;
}

}  // namespace

// Both arguments may be null, as getenv returns null for an unset variable; the pointer is tested
// before its first character is read.
std::filesystem::path CommandLine::defaultDataDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "opentown";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "opentown";
    // No home at all (a bare service account): keep the store beside the working folder.
    return std::filesystem::path("opentown-data");
}

// The defaults are written out as text here, so they must follow the initial values in AppOptions.
// The scenario commands come from the interpreter's own list.
std::string CommandLine::usage() {
    using F = TextFormat;
    return "usage: opentown [--data DIR] [--seed N] [--fps N] [--scene N] [--ads fill|nofill|fail] demo\n"
           "       opentown [options] play\n"
           "       opentown [options] run FILE...\n"
           "       opentown --help | --version\n\n" +
           F::helpLine("demo", "play the main road from the menu into the town") +
           F::helpLine("play", "scenario commands from standard input; help lists them") +
           F::helpLine("run FILE...", "scenario files; exit 0 all held, 1 an expect failed, 2 script error") +
           "\noptions:\n" +
           F::helpLine("--data DIR", "where the preference store lives (default: the user's data folder)") +
           F::helpLine("--seed N", "the random seed (default 1)") +
           F::helpLine("--fps N", "frames per second, 1 to 1000 (default 60)") +
           F::helpLine("--scene N", "the start scene (default the menu, 0)") +
           F::helpLine("--ads fill|nofill|fail", "what the simulated ads service answers (default fill)") +
           "\nin every mode, exit 3: the preference store could not be read, so nothing ran and it is left\n"
           "untouched; exit 4: the session ended with changes to the store that could not be saved\n" +
           "\nscenario commands, one a line; # starts a comment; texts in double quotes:\n" +
           ScenarioInterpreter::commandList();
}

std::string CommandLine::version() { return std::string("opentown ") + OPENTOWN_VERSION + "\n"; }

CommandLine::Parsed CommandLine::parse(const std::vector<std::string>& args) {
    AppOptions options;
    // Set before the options are read, so that --data replaces it.
    options.dataDir = defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::size_t i = 0;
    // Options end at the first argument without a leading dash, which is left at i as the mode
    // word.
    for (; i < args.size() && args[i].starts_with("-"); ++i) {
        const std::string& arg = args[i];
        // Takes effect when reached: an unknown option before it is reported first, and after the
        // mode word it counts as a file.
        if (arg == "-h" || arg == "--help") return {std::nullopt, {}, Request::Help};
        if (arg == "--version") return {std::nullopt, {}, Request::Version};
        std::string name = arg;
        std::optional<std::string> value;
        // Splits at the first equals sign, so --data=a=b gives the value a=b, and --data= gives an
        // empty value, which is not the same as none.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        auto setter = optionSetters().find(name);
        if (setter == optionSetters().end()) return {std::nullopt, "unknown option " + name};
        if (!value) {
            if (i + 1 >= args.size()) return {std::nullopt, name + " needs a value"};
            // The next argument is taken even if it starts with a dash; moving i here keeps the
            // loop from reading it as an option.
            value = args[++i];
        }
        if (std::string error = setter->second(options, *value); !error.empty()) return {std::nullopt, error};
    }
    if (i >= args.size()) return {std::nullopt, "say what to do: demo, play or run FILE..."};
    auto mode = parseMode(args[i]);
    if (!mode) return {std::nullopt, "unknown command \"" + args[i] + "\""};
    options.mode = *mode;
    // Skips the mode word. Options are no longer recognised here, so run a.txt --fps 30 lists
    // three files.
    options.files.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    if (options.mode == AppMode::Run && options.files.empty()) return {std::nullopt, "run needs at least one FILE"};
    if (options.mode != AppMode::Run && !options.files.empty()) {
        return {std::nullopt, "unexpected argument \"" + options.files.front() + "\" after " + args[i]};
    }
    return {options, {}};
}

}  // namespace ot
