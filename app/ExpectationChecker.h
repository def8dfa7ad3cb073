#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/CommandResult.h"
#include "app/Token.h"

namespace ot {

class GameSession;

// The `expect` commands: each compares one thing the player could see (or the store holds) with what the
// scenario says, and on a mismatch tells what was seen.
class ExpectationChecker {
public:
    explicit ExpectationChecker(GameSession& session) : session_(session) {}

    static constexpr float kDefaultPositionTolerance = 0.01f;

    // `args` starts with the kind: pref, toast, notoast, scene, active, inactive, text, position, log,
    // nolog, event, screen.
    CommandResult check(std::span<const Token> args);
    // Whether the kind exists and has its arguments, without looking at the game.
    static CommandResult validate(std::span<const Token> args);
    // Every kind with what it checks, one line each.
    static std::string kindList();

private:
    using Args = std::span<const Token>;
    struct Kind {
        const char* name;
        CommandResult (ExpectationChecker::*check)(Args);
        std::size_t minArgs;
        std::size_t maxArgs;
        const char* usage;
        const char* summary;
    };
    static const std::vector<Kind>& kinds();
    static const Kind* findKind(const std::string& name);

    CommandResult pref(Args args);
    CommandResult toast(Args args);
    CommandResult noToast(Args args);
    CommandResult scene(Args args);
    CommandResult active(Args args);
    CommandResult inactive(Args args);
    CommandResult text(Args args);
    CommandResult position(Args args);
    CommandResult log(Args args);
    CommandResult noLog(Args args);
    CommandResult event(Args args);
    CommandResult screen(Args args);

    std::string storedValue(const std::string& key) const;
    // The first log line of this run holding `text`; `linesSeen` is how many there were.
    std::optional<std::string> logLineWith(const std::string& text, std::size_t& linesSeen) const;

    GameSession& session_;
};

}  // namespace ot
