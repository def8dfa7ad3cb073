#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace ot {

// Reads the preference store's file at start-up and decides what the store may do with it. Nothing it
// does writes into the file: a sound file is read; a damaged one, or one that is not ours, is moved aside
// (with its journal files) and the store starts from whatever rows could still be read of it; a file it
// cannot judge (in use, unreadable for permission, not a regular file, or one that cannot be moved
// aside) is left exactly as it is and the store must not write to that path at all. Each outcome is one
// log line at most, written as the file is opened.
class StoreOpener {
public:
    using Value = std::variant<int, float, std::string>;

    enum class Verdict {
        // No file, or a blank database: the store starts empty.
        Fresh,
        // The file passed the integrity check and was read.
        Sound,
        // The file was damaged or not ours; it is kept aside and `rows` holds what could still be read.
        MovedAside,
        // The file could not be judged and was left untouched; `refusal` says why in one line.
        Refused,
    };

    // What a connected file turns out to be. Shared with the save path, which checks again before its
    // first write: the file may have been replaced since start-up.
    enum class FileState { Ours, Blank, Foreign, Unreadable, Unavailable };

    struct Result {
        Verdict verdict = Verdict::Fresh;
        std::unordered_map<std::string, Value> rows;
        // Rows of a sound file this version cannot read; they stay in the file.
        std::unordered_set<std::string> unreadable;
        std::string refusal;
    };

    // Sits in the database header ("OTPF") so that another program's SQLite file at our path is recognised.
    static constexpr std::int32_t kApplicationId = 0x4F545046;
    // Kinds as written to the file. These numbers are part of the file format and never change.
    static constexpr std::int64_t kStoredInt = 1;
    static constexpr std::int64_t kStoredFloat = 2;
    static constexpr std::int64_t kStoredText = 3;
    // How long start-up waits for another program to let go of the file before it gives up on it.
    static constexpr std::chrono::milliseconds kLockWait{5000};

    static Result open(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kLockWait);

    // Only reads: says whether the connected database is ours, blank or something else.
    static FileState identify(sqlite3* db, std::string& why);
    // Checks, without blocking and without SQLite, that `file` is a regular file we may read that starts
    // like a SQLite database (or is empty). False with `why` set otherwise.
    static bool looksLikeDatabase(const std::filesystem::path& file, std::string& why);
};

}  // namespace ot
