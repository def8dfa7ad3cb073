#pragma once

#include <span>
#include <string>

#include "app/CommandResult.h"
#include "app/Token.h"

namespace ot {

class GameSession;

// The `expect` commands: each compares one thing the player could see (or the store holds) with what the
// scenario says, and on a mismatch tells what was seen.
class ExpectationChecker {
public:
    explicit ExpectationChecker(GameSession& session) : session_(session) {}

    // `args` starts with the kind: pref, toast, notoast, scene, active, inactive, text, log, event.
    CommandResult check(std::span<const Token> args);
    // Whether the kind exists and has its arguments, without looking at the game.
    static CommandResult validate(std::span<const Token> args);

private:
    using Args = std::span<const Token>;
    struct Kind {
        CommandResult (ExpectationChecker::*check)(Args);
        std::size_t argCount;
        const char* usage;
    };
    static const Kind* findKind(const std::string& name);

    CommandResult pref(Args args);
    CommandResult toast(Args args);
    CommandResult noToast(Args args);
    CommandResult scene(Args args);
    CommandResult active(Args args);
    CommandResult inactive(Args args);
    CommandResult text(Args args);
    CommandResult log(Args args);
    CommandResult event(Args args);

    std::string storedValue(const std::string& key) const;

    GameSession& session_;
};

}  // namespace ot
