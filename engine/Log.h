#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The process-wide log sink. Every line is kept so tests and scenarios can read it back;
// an optional echo forwards lines as they arrive (the program prints them).
class Log {
public:
    static void info(std::string text);
    static void warning(std::string text);
    static void error(std::string text);
    static void write(LogLevel level, std::string text);
    // A line about one object, after its class name: "GameController: revive without a player".
    static void info(const Object& from, std::string_view text);
    static void warning(const Object& from, std::string_view text);
    static void error(const Object& from, std::string_view text);
    static void write(LogLevel level, const Object& from, std::string_view text);
    // Inside a catch block: one error line naming `where` and what the exception said.
    static void caught(const std::string& where);

    static std::vector<LogLine> lines();
    static std::size_t size();
    // Lines from index `from` on (for readers that only want what is new).
    static std::vector<LogLine> linesSince(std::size_t from);
    static bool contains(std::string_view fragment);
    static std::size_t count(std::string_view fragment);
    static void clear();
    static void setEcho(std::function<void(const LogLine&)> echo);
    static const char* levelName(LogLevel level);

private:
    static std::mutex& mutex();
    static std::vector<LogLine>& store();
    static std::function<void(const LogLine&)>& echo();
};

}  // namespace ot
