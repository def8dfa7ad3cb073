/*
 * Turns the command line into one of three runs and the outcome into an exit status. main parses
 * the arguments, answers version and usage requests with status 0, reports bad arguments along
 * with the usage text, and otherwise passes the options to the demo, play or scenario code. play
 * starts a session, runs it to its end and then asks whether changes to the store were left
 * unsaved.
 */
#include "app/Program.h"

#include <istream>
#include <ostream>

#include "app/CommandLine.h"
#include "app/CommandResult.h"
#include "app/DemoRunner.h"
#include "app/GameSession.h"
#include "app/PlaySession.h"
#include "app/ScenarioRunner.h"

namespace ot {

namespace {

// Taken from CommandResult, so usage errors and script errors share one exit status.
const int kUsageError = CommandResult::scriptError("").exitCode();

int play(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err, bool interactive) {
    GameSession::StartFailure failure;
    std::unique_ptr<GameSession> session = GameSession::start(options, failure);
    if (!session) {
        err << "opentown: " << failure.message << '\n';
        return failure.exitCode;
    }
    const int status = PlaySession(*session, in, out, interactive).run();
    // Asked after run, which has quit the session by then; unsavedChanges gives nothing earlier.
    // Lost changes replace run's status.
    if (const auto unsaved = session->unsavedChanges()) {
        err << "opentown: " << *unsaved << '\n';
        return GameSession::kUnsavedExit;
    }
    return status;
}

}  // namespace

int Program::main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                  bool interactive) {
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    if (!parsed.options) {
        if (parsed.request != CommandLine::Request::None) {
            out << (parsed.request == CommandLine::Request::Version ? CommandLine::version() : CommandLine::usage());
            return 0;
        }
        err << "opentown: " << parsed.error << '\n' << CommandLine::usage();
        return kUsageError;
    }
    const AppOptions& options = *parsed.options;
    switch (options.mode) {
        case AppMode::Demo:
            return DemoRunner(options, DemoScript::current(), out, err).run();
        case AppMode::Play:
            return play(options, in, out, err, interactive);
        case AppMode::Run:
            return ScenarioRunner(options, out, err).runFiles(options.files);
    }
    return kUsageError;
}

}  // namespace ot
