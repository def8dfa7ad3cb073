#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandResult.h"
#include "app/ExpectationChecker.h"
#include "app/ScreenPrinter.h"
#include "app/Token.h"

namespace ot {

class Button;
class Component;
class GameSession;

// Carries out scenario commands on a game session, one line at a time; `run`, `play` and `demo` all
// speak through it. `screen` writes to `out`.
class ScenarioInterpreter {
public:
    static constexpr double kMaxWaitSeconds = 3600.0;
    static constexpr long kMaxFrames = 1'000'000;

    ScenarioInterpreter(GameSession& session, std::ostream& out);

    // A blank or comment line does nothing and is Ok.
    CommandResult execute(std::string_view line);
    CommandResult execute(std::span<const Token> tokens);
    // Whether the line reads as a known command with the right number of arguments, without acting.
    static CommandResult validate(std::string_view line);
    // True for a line holding only blanks or a comment.
    static bool isBlank(std::string_view line);
    // The line's first word ("" for a blank line).
    static std::string commandName(std::string_view line);
    // True when the line's command only looks (expect, screen), so a session need not print the screen.
    static bool onlyLooks(std::string_view line);

    // Every command with what it does, one line each: what `help`, `--help` and the usage text show.
    static std::string commandList();

    // The screen as it is now.
    std::string screen();

private:
    using Args = std::span<const Token>;
    struct Command {
        const char* name;
        CommandResult (ScenarioInterpreter::*run)(Args);
        std::size_t minArgs;
        std::size_t maxArgs;
        const char* usage;
        const char* summary;
        bool needsRunningGame;
    };
    static const std::vector<Command>& commands();
    static const Command* findCommand(const std::string& name);
    static CommandResult validate(std::span<const Token> tokens);

    CommandResult scene(Args args);
    CommandResult seed(Args args);
    CommandResult wait(Args args);
    CommandResult frames(Args args);
    CommandResult tap(Args args);
    CommandResult press(Args args);
    CommandResult release(Args args);
    CommandResult key(Args args);
    CommandResult axis(Args args);
    CommandResult call(Args args);
    CommandResult teleport(Args args);
    CommandResult pref(Args args);
    CommandResult expect(Args args);
    CommandResult screen(Args args);
    CommandResult quit(Args args);

    CommandResult tapWired(const std::string& label);
    CommandResult tapLabelled(const std::string& label);
    Button* newestButton(const std::string& wiredTo, bool mustBeClickable) const;
    // The live component of that class on the active object of that name; null with `problem` set if none.
    Component* componentOn(const std::string& objectName, const std::string& className, CommandResult& problem) const;

    GameSession& session_;
    std::ostream& out_;
    ScreenPrinter printer_;
    ExpectationChecker expectations_;
};

}  // namespace ot
