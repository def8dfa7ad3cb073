#include "engine/StoreOpener.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace ot {

namespace fs = std::filesystem;

namespace {

using Value = StoreOpener::Value;
using FileState = StoreOpener::FileState;
using Result = StoreOpener::Result;

constexpr const char* kColumns[] = {"key", "kind", "ivalue", "fvalue", "svalue"};
constexpr const char* kSelectRows = "SELECT key, kind, ivalue, fvalue, svalue FROM prefs";
// The index SQLite keeps for the table's primary key.
constexpr const char* kSelectIndexedKeys = "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1";

// The files SQLite keeps next to a database. They belong to that database alone: left next to a new
// database of the same name, SQLite takes them over (rolling back or resetting them) and whatever
// they held is gone, so they travel with their database or are moved aside on their own.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Closes the reading connection on every way out.
class Connection {
public:
    Connection() = default;
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3** out() { return &db_; }
    sqlite3* get() const { return db_; }
    void close() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string errnoText(int code) { return std::error_code(code, std::generic_category()).message(); }

fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

bool taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool hasCompanions(const fs::path& file) {
    return std::any_of(std::begin(kCompanionSuffixes), std::end(kCompanionSuffixes),
                       [&](const char* suffix) { return taken(withSuffix(file, suffix)); });
}

// "<file>.corrupt-N" with N the first number free for the file and its companions alike, so earlier
// casualties are never overwritten and a moved journal keeps pairing with its own database.
fs::path freeAsideName(const fs::path& file) {
    for (unsigned n = 1;; ++n) {
        const fs::path candidate = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (!taken(candidate) && !hasCompanions(candidate)) return candidate;
    }
}

// Renames the file (when there is one) and its companions to one free aside name. `why` gets any
// failure; a companion that would not move is reported without undoing the rest.
std::optional<fs::path> moveAside(const fs::path& file, std::string& why) {
    const fs::path aside = freeAsideName(file);
    std::error_code ec;
    if (taken(file)) {
        fs::rename(file, aside, ec);
        if (ec) {
            why = ec.message();
            return std::nullopt;
        }
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        if (!taken(companion)) continue;
        fs::rename(companion, withSuffix(aside, suffix), ec);
        if (ec) why = quoted(companion) + " stayed behind: " + ec.message();
    }
    return aside;
}

const char* typeName(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

enum class Look { Database, Empty, NotDatabase, NotRegular, NoPermission, Failed };

struct Examined {
    Look look;
    std::string why;
};

// Looks at a file without SQLite and without blocking: only a regular file is ever opened (a named pipe
// would hold the open forever), and given a file that is not a database SQLite may still take a journal
// beside it for its own and roll it back, changing files that are not ours to change.
Examined examine(const fs::path& file, bool readHeader) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        const int code = errno;
        return {code == EACCES ? Look::NoPermission : Look::Failed, "cannot be examined (" + errnoText(code) + ")"};
    }
    if (!S_ISREG(info.st_mode))
        return {Look::NotRegular, std::string("is ") + typeName(info.st_mode) + ", not a regular file"};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        return {code == EACCES || code == EPERM ? Look::NoPermission : Look::Failed,
                "cannot be read (" + errnoText(code) + ")"};
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {Look::NotRegular, "is not a regular file"};
    }
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: 16 bytes
    char header[sizeof kMagic] = {};
    const ssize_t got = readHeader ? ::pread(fd, header, sizeof header, 0) : 1;
    const int code = errno;
    ::close(fd);
    if (!readHeader) return {Look::Database, {}};
    if (got < 0) return {Look::Failed, "cannot be read (" + errnoText(code) + ")"};
    if (got == 0) return {Look::Empty, {}};
    if (got == static_cast<ssize_t>(sizeof header) && std::equal(header, header + sizeof header, kMagic))
        return {Look::Database, {}};
    return {Look::NotDatabase, "not a SQLite database"};
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

bool isBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Busy, locked or out of memory says nothing about the file itself, so such a file stays where it is.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

std::string columnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
    return text ? std::string(text, size) : std::string();
}

// Turns one row (key, kind, ivalue, fvalue, svalue) into a value, or says why it cannot.
std::optional<Value> decodeRow(sqlite3_stmt* row, std::string& problem) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        problem = "a kind that is not a number";
        return std::nullopt;
    }
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    switch (kind) {
        case StoreOpener::kStoredInt: {
            const std::int64_t value = sqlite3_column_int64(row, 2);
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
                problem = "an int value that is not an int";
                return std::nullopt;
            }
            return Value{std::in_place_type<int>, static_cast<int>(value)};
        }
        case StoreOpener::kStoredFloat: {
            const int type = sqlite3_column_type(row, 3);
            // SQLite stores a bound NaN as NULL.
            if (type == SQLITE_NULL) return Value{std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN()};
            const double value = sqlite3_column_double(row, 3);
            if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) ||
                (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())) {
                problem = "a float value that is not a float";
                return std::nullopt;
            }
            return Value{std::in_place_type<float>, static_cast<float>(value)};
        }
        case StoreOpener::kStoredText: {
            const int type = sqlite3_column_type(row, 4);
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
                problem = "a text value that is not text";
                return std::nullopt;
            }
            return Value{std::in_place_type<std::string>, columnString(row, 4)};
        }
        default:
            problem = "unknown kind " + std::to_string(kind);
            return std::nullopt;
    }
}

// A path as a SQLite URI, for the options only a URI can carry.
std::string fileUri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// What start-up learns about the file, one step after another; every step only reads.
class Opening {
public:
    Opening(const fs::path& file, std::chrono::milliseconds lockWait) : file_(file), lockWait_(lockWait) {}

    Result run() {
        if (!taken(file_)) return startFresh();
        const Examined examined = examine(file_, true);
        if (examined.look == Look::NotRegular || examined.look == Look::NoPermission || examined.look == Look::Failed)
            return refuse(examined.why);
        for (const char* suffix : kCompanionSuffixes) {
            const fs::path companion = withSuffix(file_, suffix);
            if (!taken(companion)) continue;
            const Examined look = examine(companion, false);
            if (look.look != Look::Database)
                return refuse("has a journal file " + quoted(companion) + " that " + look.why);
        }
        folderWritable_ = checkFolder(false);
        switch (examined.look) {
            case Look::Empty:
                // Nothing was ever saved here (or a crash hit before the first save finished), unless
                // the saves are all still in the write-ahead log.
                if (sizeOf(withSuffix(file_, "-wal")) == 0) return {};
                return readDatabase();
            case Look::NotDatabase:
                return setAside(examined.why, std::nullopt);
            default:
                return readDatabase();
        }
    }

private:
    Result startFresh() {
        Log::info("Preferences file " + quoted(file_) + " not found; starting empty");
        if (hasCompanions(file_)) {
            std::string why;
            if (const auto aside = moveAside(file_, why)) {
                Log::warning("Preferences file " + quoted(file_) +
                             " is missing but its journal files are not; moved them next to " + quoted(*aside));
            } else {
                Log::error("Preferences file " + quoted(file_) +
                           " is missing but its journal files are not, and they could not be moved (" + why + ")");
            }
        }
        checkFolder(true);
        return {};
    }

    // One line when the folder cannot take the file: saving fails until that changes.
    bool checkFolder(bool create) {
        const fs::path folder = file_.parent_path();
        if (create && !folder.empty()) {
            std::error_code ec;
            fs::create_directories(folder, ec);
            if (ec) {
                Log::error("Preferences folder " + quoted(folder) + " could not be created (" + ec.message() +
                           "); changes cannot be saved until it can be");
                return false;
            }
        }
        if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
            Log::error("Preferences folder " + quoted(folder) + " is not writable (" + errnoText(errno) +
                       "); changes may not be saved");
            return false;
        }
        return true;
    }

    Result refuse(const std::string& reason) {
        Result result;
        result.verdict = StoreOpener::Verdict::Refused;
        result.refusal = "Preferences file " + quoted(file_) + " " + reason + "; it is left untouched";
        Log::error(result.refusal);
        return result;
    }

    // Keeps the file aside under a free name; the store starts from `rows` (none for a file not ours).
    Result setAside(const std::string& reason, std::optional<std::unordered_map<std::string, Value>> rows) {
        db_.close();
        std::string why;
        const auto aside = moveAside(file_, why);
        if (!aside) return refuse("is unusable (" + reason + ") and could not be moved aside (" + why + ")");
        std::string line = "Preferences file " + quoted(file_);
        if (rows) {
            line += " is damaged (" + reason + "); moved it to " + quoted(*aside) + " and starting from the " +
                    std::to_string(rows->size()) + (rows->size() == 1 ? " row" : " rows") + " that could still be read";
        } else {
            line += " is unusable (" + reason + "); moved it to " + quoted(*aside) + " and starting empty";
        }
        if (!why.empty()) line += " (" + why + ")";
        Log::warning(std::move(line));
        Result result;
        result.verdict = StoreOpener::Verdict::MovedAside;
        if (rows) result.rows = std::move(*rows);
        return result;
    }

    Result readDatabase() {
        std::string why;
        if (!connect(why)) return refuse("could not be read (" + why + ")");
        switch (StoreOpener::identify(db_.get(), why)) {
            case FileState::Blank:
                tidyOnClose();
                return {};
            case FileState::Ours:
                break;
            case FileState::Foreign:
                return setAside(why, std::nullopt);
            case FileState::Unreadable:
                return setAside(why, salvage());
            case FileState::Unavailable:
                return unavailable(why);
        }
        if (!quickCheck(why)) return isTransient(code_) ? unavailable(why) : setAside(why, salvage());
        Result result;
        if (!readRows(result, why)) return isTransient(code_) ? unavailable(why) : setAside(why, salvage());
        tidyOnClose();
        return result;
    }

    Result unavailable(const std::string& why) {
        if (isBusy(code_) || isBusy(sqlite3_extended_errcode(db_.get()))) {
            return refuse("is in use by another program (still locked after " + std::to_string(lockWait_.count()) +
                          " ms)");
        }
        return refuse("could not be read (" + why + ")");
    }

    // Statements on this connection only read, and closing it writes nothing back (see tidyOnClose),
    // so nothing at start-up writes into a file before it is known to be sound. In a folder we cannot
    // write to, SQLite cannot make the index file a WAL database needs: without a WAL to replay, the
    // file is read as it stands; with one, its index is kept in memory, which holds the file's lock for
    // this short read.
    bool connect(std::string& why) {
        const fs::path wal = withSuffix(file_, "-wal");
        const bool walToReplay = sizeOf(wal) > 0;
        std::string name = file_.string();
        int flags = SQLITE_OPEN_READWRITE;
        bool inMemoryIndex = false;
        if (!folderWritable_ && !walToReplay) {
            name = fileUri(file_) + "?immutable=1";
            flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        } else if (!folderWritable_ && taken(withSuffix(file_, "-shm"))) {
            flags = SQLITE_OPEN_READONLY;
        } else if (!folderWritable_) {
            inMemoryIndex = true;
        }
        const int rc = sqlite3_open_v2(name.c_str(), db_.out(), flags, nullptr);
        if (rc != SQLITE_OK) {
            code_ = rc;
            why = db_.get() ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
            return false;
        }
        sqlite3_extended_result_codes(db_.get(), 1);
        sqlite3_busy_timeout(db_.get(), static_cast<int>(std::min<long long>(lockWait_.count(), INT_MAX)));
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const char* setup =
            inMemoryIndex ? "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1" : "PRAGMA query_only=1";
        if (sqlite3_exec(db_.get(), setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
            code_ = sqlite3_extended_errcode(db_.get());
            why = sqlite3_errmsg(db_.get());
            return false;
        }
        return true;
    }

    // A file found sound (or blank) is closed as SQLite closes a database when it is the last to let go:
    // what its write-ahead log holds goes into the file and the companions are removed, as after any
    // session. Every other file is closed exactly as it was found.
    void tidyOnClose() {
        if (folderWritable_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    // SQLite's quick check: every page of every tree is readable and well formed.
    bool quickCheck(std::string& why) {
        Statement check(db_.get(), "PRAGMA quick_check");
        std::string problem;
        int rc = check.ok() ? SQLITE_ROW : SQLITE_ERROR;
        while (check.ok() && (rc = sqlite3_step(check.get())) == SQLITE_ROW) {
            std::string line = columnString(check.get(), 0);
            if (line == "ok") continue;
            if (problem.empty()) problem = line.substr(0, line.find('\n'));
        }
        if (rc != SQLITE_DONE) {
            code_ = sqlite3_extended_errcode(db_.get());
            why = std::string("unreadable: ") + sqlite3_errmsg(db_.get());
            return false;
        }
        if (problem.empty()) return true;
        code_ = SQLITE_CORRUPT;
        why = "failed the integrity check: " + problem;
        return false;
    }

    bool fail(std::string& why, const std::string& what) {
        code_ = sqlite3_extended_errcode(db_.get());
        why = what + ": " + sqlite3_errmsg(db_.get());
        return false;
    }

    bool damaged(std::string& why, std::string what) {
        code_ = SQLITE_CORRUPT;
        why = std::move(what);
        return false;
    }

    bool readRows(Result& result, std::string& why) {
        Statement select(db_.get(), kSelectRows);
        if (!select.ok()) return fail(why, "unreadable");
        // Warnings about single rows wait until the whole file proved sound: a damaged file gets the
        // one line that it was moved aside.
        std::vector<std::string> skipped;
        std::vector<std::string> keys;
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
                skipped.push_back("Preferences file " + quoted(file_) + ": skipping a row without a key");
                continue;
            }
            std::string key = columnString(row, 0);
            keys.push_back(key);
            if (result.rows.contains(key) || result.unreadable.contains(key))
                return damaged(why, "the key '" + key + "' is stored twice");
            std::string problem;
            if (std::optional<Value> value = decodeRow(row, problem)) {
                result.rows.emplace(std::move(key), std::move(*value));
            } else {
                skipped.push_back("Preferences file " + quoted(file_) + ": skipping key '" + key + "' with " + problem);
                result.unreadable.insert(std::move(key));
            }
        }
        if (rc != SQLITE_DONE) return fail(why, "unreadable");
        if (!indexAgrees(keys, why)) return false;
        for (std::string& line : skipped) Log::warning(std::move(line));
        result.verdict = StoreOpener::Verdict::Sound;
        return true;
    }

    // The quick check leaves out whether the key index holds the keys the rows do; a save looks keys up
    // through that index, so a disagreement would have it store a key twice.
    bool indexAgrees(std::vector<std::string> tableKeys, std::string& why) {
        Statement select(db_.get(), kSelectIndexedKeys);
        if (!select.ok()) return true;  // no index to disagree with
        std::vector<std::string> indexKeys;
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(select.get(), 0) != SQLITE_NULL) indexKeys.push_back(columnString(select.get(), 0));
        }
        if (rc != SQLITE_DONE) return fail(why, "unreadable key index");
        std::sort(tableKeys.begin(), tableKeys.end());
        std::sort(indexKeys.begin(), indexKeys.end());
        if (tableKeys == indexKeys) return true;
        return damaged(why, "its key index does not match its rows");
    }

    // Reads what it can of a damaged file. A scan stops at the first page it cannot read, so the table
    // is read from both ends: rows on either side of a bad page survive. The key index is no help here
    // (it is one of the things that may be damaged, and a key read from it may not be the row's). Where
    // a key turns up twice the later row wins, as a save replaces a row.
    std::unordered_map<std::string, Value> salvage() {
        static constexpr const char* kScans[] = {
            "SELECT key, kind, ivalue, fvalue, svalue, rowid FROM prefs NOT INDEXED ORDER BY rowid",
            "SELECT key, kind, ivalue, fvalue, svalue, rowid FROM prefs NOT INDEXED ORDER BY rowid DESC",
        };
        std::unordered_map<std::string, std::pair<sqlite3_int64, Value>> found;
        if (db_.get()) {
            for (const char* sql : kScans) {
                Statement scan(db_.get(), sql);
                while (scan.ok() && sqlite3_step(scan.get()) == SQLITE_ROW) {
                    sqlite3_stmt* row = scan.get();
                    if (sqlite3_column_type(row, 0) == SQLITE_NULL) continue;
                    std::string problem;
                    std::optional<Value> value = decodeRow(row, problem);
                    if (!value) continue;
                    const sqlite3_int64 rowid = sqlite3_column_int64(row, 5);
                    std::string key = columnString(row, 0);
                    const auto it = found.find(key);
                    if (it == found.end()) {
                        found.emplace(std::move(key), std::pair{rowid, std::move(*value)});
                    } else if (rowid > it->second.first) {
                        it->second = {rowid, std::move(*value)};
                    }
                }
            }
        }
        std::unordered_map<std::string, Value> rows;
        for (auto& [key, entry] : found) rows.emplace(key, std::move(entry.second));
        return rows;
    }

    const fs::path& file_;
    std::chrono::milliseconds lockWait_;
    bool folderWritable_ = true;
    Connection db_;
    int code_ = SQLITE_OK;
};

}  // namespace

StoreOpener::Result StoreOpener::open(const fs::path& file, std::chrono::milliseconds lockWait) {
    return Opening(file, lockWait).run();
}

bool StoreOpener::looksLikeDatabase(const fs::path& file, std::string& why) {
    const Examined examined = examine(file, true);
    why = examined.why;
    return examined.look == Look::Database || examined.look == Look::Empty;
}

StoreOpener::FileState StoreOpener::identify(sqlite3* db, std::string& why) {
    const auto failure = [&](const char* what) {
        const int code = sqlite3_extended_errcode(db);
        why = std::string(what) + ": " + sqlite3_errmsg(db);
        return isTransient(code) ? FileState::Unavailable : FileState::Unreadable;
    };

    Statement header(db, "PRAGMA application_id");
    if (!header.ok() || sqlite3_step(header.get()) != SQLITE_ROW) return failure("unreadable");
    const std::int64_t id = sqlite3_column_int64(header.get(), 0);

    if (id == 0) {
        Statement schema(db, "SELECT count(*) FROM sqlite_master");
        if (!schema.ok() || sqlite3_step(schema.get()) != SQLITE_ROW) return failure("unreadable");
        // A database with nothing in it is what a crash during the very first save leaves behind.
        if (sqlite3_column_int64(schema.get(), 0) == 0) return FileState::Blank;
        why = "a SQLite database of another program";
        return FileState::Foreign;
    }
    if (id != kApplicationId) {
        why = "a SQLite database of another program (application id " + std::to_string(id) + ")";
        return FileState::Foreign;
    }

    Statement columns(db, "SELECT name FROM pragma_table_info('prefs')");
    if (!columns.ok()) return failure("unreadable");
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) names.push_back(columnString(columns.get(), 0));
    if (rc != SQLITE_DONE) return failure("unreadable");
    for (const char* column : kColumns) {
        if (std::find(names.begin(), names.end(), column) == names.end()) {
            why = std::string("marked as preferences but its table lacks the column '") + column + "'";
            return FileState::Foreign;
        }
    }
    return FileState::Ours;
}

}  // namespace ot
