#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/CommandResult.h"

namespace ot {

class GameSession;

// Runs scenario files, each in a fresh game on the same data folder. A file stops at its first failure;
// the run stops at the first file that does not pass. Results: 0 every expectation held, 1 one failed,
// 2 a script error. `screen` and the passing summary go to `out`, problems to `err`.
class ScenarioRunner {
public:
    ScenarioRunner(AppOptions options, std::ostream& out, std::ostream& err);

    int runFiles(const std::vector<std::string>& files);
    int runFile(const std::filesystem::path& file);
    // `name` stands for the file in messages ("name:line: ...").
    int runText(const std::string& name, std::string_view text);

private:
    struct Line {
        int number;
        std::string text;
    };
    static std::vector<Line> splitLines(std::string_view text);
    // A script error anywhere in the file is reported before any of it runs.
    bool checkScript(const std::string& name, const std::vector<Line>& lines);
    void report(const std::string& name, const Line& line, const CommandResult& result, GameSession* session);

    AppOptions options_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace ot
