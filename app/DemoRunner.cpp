/*
 * Starts a session, feeds it the script's commands through the scenario interpreter, and prints
 * the new log lines after each. A failed command is reported but does not stop the demo.
 */
#include "app/DemoRunner.h"

#include <algorithm>
#include <ostream>

#include "app/GameSession.h"
#include "app/LogFeed.h"
#include "app/ScenarioInterpreter.h"

namespace ot {

DemoRunner::DemoRunner(AppOptions options, DemoScript script, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), script_(std::move(script)), out_(out), err_(err) {}

int DemoRunner::run() {
    // Must come before the session starts, as it is started from these options; a scene set on the
    // command line stays.
    if (!options_.startScene) options_.startScene = script_.startScene;
    GameSession::StartFailure failure;
    std::unique_ptr<GameSession> session = GameSession::start(options_, failure);
    if (!session) {
        err_ << "opentown: " << failure.message << '\n';
        return failure.exitCode;
    }
    ScenarioInterpreter interpreter(*session, out_);
    LogFeed feed(session->logStart());
    out_ << script_.title << '\n';
    feed.printNew(out_);
    int worst = 0;
    for (const std::string& command : script_.commands) {
        out_ << "\n> " << command << '\n';
        const CommandResult result = interpreter.execute(command);
        if (!result.isOk()) err_ << "demo: " << command << ": " << result.message << '\n';
        // The exit codes rise with severity, so the maximum keeps a 2 even when later commands
        // succeed.
        worst = std::max(worst, result.exitCode());
        feed.printNew(out_);
        if (result.isOk() && !ScenarioInterpreter::onlyLooks(command) && !session->quitting()) {
            out_ << interpreter.screen();
        }
    }
    // Quitting may log more, so the feed is printed once again after it.
    if (!session->quitting()) session->quit();
    feed.printNew(out_);
    out_ << std::flush;
    if (const auto unsaved = session->unsavedChanges()) {
        err_ << "opentown: " << *unsaved << '\n';
        // Unsaved changes outrank the worst command result.
        return GameSession::kUnsavedExit;
    }
    return worst;
}

}  // namespace ot
