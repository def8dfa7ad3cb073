/*
 * Takes scenario text to an exit status in fixed stages: read the file, split it into numbered
 * lines, check every line, start a session, execute the lines, quit, then look for unsaved
 * changes. A stage that goes wrong writes to the error stream and returns its status at once, so
 * each stage can rely on the ones before it. The session belongs to a local pointer in runText, so
 * it ends with that one text.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScenarioInterpreter.h"
#include "app/ScreenPrinter.h"
#include "engine/Log.h"

namespace ot {

ScenarioRunner::ScenarioRunner(AppOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int ScenarioRunner::runFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (const int status = runFile(file); status != 0) return status;
    }
    return 0;
}

int ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw for a missing path; it answers false, and the failed
    // open below reports the problem.
    if (std::filesystem::is_directory(file, ec)) {
        err_ << file.string() << ": script error: a folder, not a scenario file\n";
        // Only the exit code of this empty result is used, which keeps the number defined in
        // CommandResult alone.
        return CommandResult::scriptError("").exitCode();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err_ << file.string() << ": script error: cannot read the scenario file\n";
        return CommandResult::scriptError("").exitCode();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runText(file.string(), text.str());
}

std::vector<ScenarioRunner::Line> ScenarioRunner::splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back({++number, std::move(line)});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool ScenarioRunner::checkScript(const std::string& name, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (CommandResult problem = ScenarioInterpreter::validate(line.text); !problem.isOk()) {
            report(name, line, problem, nullptr);
            return false;
        }
    }
    return true;
}

int ScenarioRunner::runText(const std::string& name, std::string_view text) {
    // Editors that save with a byte-order mark put it before the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<Line> lines = splitLines(text);
    if (!checkScript(name, lines)) return CommandResult::scriptError("").exitCode();
    // An empty file (or /dev/null) would pass without testing anything: most likely the wrong file.
    if (std::all_of(lines.begin(), lines.end(), [](const Line& l) { return ScenarioInterpreter::isBlank(l.text); })) {
        err_ << name << ": script error: the scenario holds no command\n";
        return CommandResult::scriptError("").exitCode();
    }
    GameSession::StartFailure failure;
    std::unique_ptr<GameSession> session = GameSession::start(options_, failure);
    if (!session) {
        // A start failure may carry another exit code, so the label is picked by comparing codes
        // and the code itself is passed on unchanged.
        const bool scriptError = failure.exitCode == CommandResult::scriptError("").exitCode();
        err_ << name << (scriptError ? ": script error: " : ": ") << failure.message << '\n';
        return failure.exitCode;
    }
    // What went wrong while the store opened is shown, as a session would show it; `expect log` sees it
    // too.
    for (const LogLine& line : Log::linesSince(session->logStart())) {
        if (line.level != LogLevel::Info)
            err_ << name << ": " << Log::levelName(line.level) << ": " << line.text << '\n';
    }
    ScenarioInterpreter interpreter(*session, out_);
    int commands = 0;
    for (const Line& line : lines) {
        if (ScenarioInterpreter::isBlank(line.text)) continue;
        ++commands;
        const CommandResult result = interpreter.execute(line.text);
        if (!result.isOk()) {
            report(name, line, result, session.get());
            return result.exitCode();
        }
    }
    // A scenario may already have quit by command. The quit has to come before the unsaved check,
    // so that values written while quitting are counted too.
    if (!session->quitting()) session->quit();
    if (const auto unsaved = session->unsavedChanges()) {
        err_ << name << ": " << *unsaved << '\n' << std::flush;
        // Every command passed here, yet the run still ends without its "ok" line and with a
        // status of its own.
        return GameSession::kUnsavedExit;
    }
    out_ << "ok " << name << " (" << commands << " commands)\n" << std::flush;
    return 0;
}

void ScenarioRunner::report(const std::string& name, const Line& line, const CommandResult& result,
                            GameSession* session) {
    const char* kind = result.status == CommandStatus::Failed ? "failed" : "script error";
    // Drops the indentation. For a line of blanks the search gives npos, which min turns into the
    // line's size, so substr yields "" instead of throwing.
    const std::string command = line.text.substr(std::min(line.text.find_first_not_of(" \t"), line.text.size()));
    err_ << name << ':' << line.number << ": " << kind << ": " << command << "\n  " << result.message << '\n';
    if (session) {
        ScreenPrinter printer;
        err_ << "screen at the failure:\n" << printer.print(session->engine(), session->upcomingScene());
    }
    err_ << std::flush;
}

}  // namespace ot
