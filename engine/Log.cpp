/*
 * Collects log lines from any thread in one process-wide list and passes each to an optional echo.
 * The other writing calls end in write(level, text), which stores the line under the mutex and
 * echoes it after the mutex is released. The readers take the same mutex and return copies or
 * counts, so a caller never holds a reference into the list.
 */
#include "engine/Log.h"

#include <exception>

#include "engine/ClassInfo.h"
#include "engine/Object.h"

namespace ot {

void Log::info(std::string text) { write(LogLevel::Info, std::move(text)); }
void Log::warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
void Log::error(std::string text) { write(LogLevel::Error, std::move(text)); }

void Log::info(const Object& from, std::string_view text) { write(LogLevel::Info, from, text); }
void Log::warning(const Object& from, std::string_view text) { write(LogLevel::Warning, from, text); }
void Log::error(const Object& from, std::string_view text) { write(LogLevel::Error, from, text); }

void Log::write(LogLevel level, const Object& from, std::string_view text) {
    std::string line = from.classInfo().name();
    line += ": ";
    line += text;
    write(level, std::move(line));
}

void Log::write(LogLevel level, std::string text) {
    // The echo is copied under the lock and called outside it. The mutex is not recursive, so an
    // echo that itself logs would otherwise lock it twice.
    std::function<void(const LogLine&)> echoCopy;
    LogLine line{level, std::move(text)};
    {
        std::lock_guard lock(mutex());
        store().push_back(line);
        echoCopy = echo();
    }
    if (echoCopy) echoCopy(line);
}

void Log::caught(const std::string& where) {
    try {
        // Rethrows the exception being handled to learn its type. With none in flight, this ends
        // the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        error(where + ": " + e.what());
    } catch (...) {
        error(where);
    }
}

std::vector<LogLine> Log::lines() {
    std::lock_guard lock(mutex());
    return store();
}

std::size_t Log::size() {
    std::lock_guard lock(mutex());
    return store().size();
}

std::vector<LogLine> Log::linesSince(std::size_t from) {
    std::lock_guard lock(mutex());
    // An index past the end, as after clear(), gives an empty list instead of an invalid range.
    if (from >= store().size()) return {};
    return {store().begin() + static_cast<std::ptrdiff_t>(from), store().end()};
}

bool Log::contains(std::string_view fragment) { return count(fragment) > 0; }

std::size_t Log::count(std::string_view fragment) {
    std::lock_guard lock(mutex());
    std::size_t n = 0;
    for (const auto& line : store()) {
        // Counts lines, not occurrences: a line holding the fragment twice adds one.
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void Log::clear() {
    std::lock_guard lock(mutex());
    store().clear();
}

void Log::setEcho(std::function<void(const LogLine&)> newEcho) {
    std::lock_guard lock(mutex());
    echo() = std::move(newEcho);
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

std::mutex& Log::mutex() {
    static std::mutex m;
    return m;
}

std::vector<LogLine>& Log::store() {
    static std::vector<LogLine> lines;
    return lines;
}

std::function<void(const LogLine&)>& Log::echo() {
    static std::function<void(const LogLine&)> e;
    return e;
}

}  // namespace ot
