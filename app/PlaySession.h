#pragma once

#include <iosfwd>
#include <string>

#include "app/LogFeed.h"
#include "app/ScenarioInterpreter.h"

namespace ot {

class GameSession;

// `play`: scenario commands from a terminal or a pipe, the screen after each one that can change it.
// Problems are shown and the session goes on; `quit` or the end of input ends it, with the quit steps.
class PlaySession {
public:
    // `prompt`: at a terminal, ask for each line; from a pipe, echo it instead.
    PlaySession(GameSession& session, std::istream& in, std::ostream& out, bool prompt);
    int run();

private:
    void runLine(const std::string& line);
    void printScreen();

    GameSession& session_;
    std::istream& in_;
    std::ostream& out_;
    bool prompt_;
    ScenarioInterpreter interpreter_;
    LogFeed feed_;
};

}  // namespace ot
