#pragma once

#include <cstddef>
#include <iosfwd>

namespace ot {

// The log lines written since the last look, for sessions that show what happened after each command.
class LogFeed {
public:
    static constexpr std::size_t kMaxLinesShown = 20;

    LogFeed();
    // Starts at log line `from` (a session's start), so lines written before the feed was made show too.
    explicit LogFeed(std::size_t from);
    // Writes each new line as "log: ...", "warning: ..." or "error: ..."; a flood shows only its end.
    void printNew(std::ostream& out);

private:
    std::size_t cursor_;
};

}  // namespace ot
