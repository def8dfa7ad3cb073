#pragma once

#include <string>

namespace ot {

// Ok; Failed: the game did not do what the scenario expects (exit 1); ScriptError: the scenario itself
// is wrong (exit 2).
enum class CommandStatus { Ok = 0, Failed = 1, ScriptError = 2 };

struct CommandResult {
    CommandStatus status = CommandStatus::Ok;
    std::string message;  // what was seen, or what is wrong with the line

    static CommandResult ok() { return {}; }
    static CommandResult failed(std::string why) { return {CommandStatus::Failed, std::move(why)}; }
    static CommandResult scriptError(std::string why) { return {CommandStatus::ScriptError, std::move(why)}; }
    bool isOk() const { return status == CommandStatus::Ok; }
    // The program's exit status for a run that ended with this result.
    int exitCode() const { return static_cast<int>(status); }
};

}  // namespace ot
