/*
 * Reads commands line by line, hands them to the interpreter and prints the result, the new log
 * lines and, where needed, the screen. run loops until the session quits or the input ends, and
 * runLine handles one line. The log feed starts at the session's log start, so the first printNew
 * shows what was logged while the session was being set up.
 */
#include "app/PlaySession.h"

#include <istream>
#include <ostream>

#include "app/GameSession.h"

namespace ot {

PlaySession::PlaySession(GameSession& session, std::istream& in, std::ostream& out, bool prompt)
    : session_(session), in_(in), out_(out), prompt_(prompt), interpreter_(session, out), feed_(session.logStart()) {}

int PlaySession::run() {
    out_ << "Open Town: one scenario command a line; help lists them; quit or the end of input ends the "
            "session.\n";
    feed_.printNew(out_);
    printScreen();
    std::string line;
    while (!session_.quitting()) {
        if (prompt_) out_ << "> " << std::flush;
        if (!std::getline(in_, line)) break;
        // getline leaves the carriage return of a CRLF line end in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!ScenarioInterpreter::isBlank(line)) runLine(line);
    }
    // After the end of input the session still runs; quitting before the last printNew lets log
    // lines from the quit show.
    if (!session_.quitting()) session_.quit();
    feed_.printNew(out_);
    out_ << "Session ended.\n" << std::flush;
    return 0;
}

void PlaySession::runLine(const std::string& line) {
    if (!prompt_) out_ << "> " << line << '\n';
    // Only here: a scenario file has no one to read the list.
    if (ScenarioInterpreter::commandName(line) == "help") {
        out_ << ScenarioInterpreter::commandList() << std::flush;
        return;
    }
    const CommandResult result = interpreter_.execute(line);
    switch (result.status) {
        case CommandStatus::ScriptError:
            out_ << "error: " << result.message << '\n';
            break;
        case CommandStatus::Failed:
            out_ << "failed: " << result.message << '\n';
            break;
        case CommandStatus::Ok:
            // A passed expect prints no screen, so this is its sign of success.
            if (ScenarioInterpreter::commandName(line) == "expect") out_ << "ok\n";
            break;
    }
    feed_.printNew(out_);
    // Only a command that went through can have changed what the player sees.
    if (result.isOk() && !ScenarioInterpreter::onlyLooks(line) && !session_.quitting()) printScreen();
    out_ << std::flush;
}

void PlaySession::printScreen() { out_ << interpreter_.screen() << std::flush; }

}  // namespace ot
