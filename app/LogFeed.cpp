/*
 * Prints the log lines added since the previous call, keeping a cursor into the shared log that
 * also moves past lines it skips.
 */
#include "app/LogFeed.h"

#include <ostream>
#include <vector>

#include "engine/Log.h"

namespace ot {

LogFeed::LogFeed() : cursor_(Log::size()) {}

LogFeed::LogFeed(std::size_t from) : cursor_(from) {}

void LogFeed::printNew(std::ostream& out) {
    const std::vector<LogLine> lines = Log::linesSince(cursor_);
    cursor_ += lines.size();
    std::size_t first = 0;
    if (lines.size() > kMaxLinesShown) {
        // 50 new lines with a limit of 20 skip 30 and show the last 20.
        first = lines.size() - kMaxLinesShown;
        out << "(" << first << " earlier log lines)\n";
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        const LogLine& line = lines[i];
        out << (line.level == LogLevel::Info ? "log" : Log::levelName(line.level)) << ": " << line.text << '\n';
    }
}

}  // namespace ot
