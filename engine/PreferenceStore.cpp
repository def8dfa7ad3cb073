#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace ot {

namespace fs = std::filesystem;

namespace {

using Entry = std::variant<int, float, std::string>;

// Sits in the database header ("OTPF") so that another program's SQLite file at our path is recognised.
constexpr std::int32_t kApplicationId = 0x4F545046;

// Kinds as written to the file. These numbers are part of the file format and never change, whatever
// happens to the enum.
constexpr std::int64_t kStoredInt = 1;
constexpr std::int64_t kStoredFloat = 2;
constexpr std::int64_t kStoredText = 3;

// Long enough to ride out another connection's commit, short enough not to freeze a frame for good.
constexpr int kBusyTimeoutMs = 2000;

// fvalue has no declared type on purpose: a REAL column stores integral values as integers on disk,
// which turns -0.0 into 0 and would break the exact round trip of floats.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, fvalue, svalue TEXT)";
constexpr const char* kColumns[] = {"key", "kind", "ivalue", "fvalue", "svalue"};
constexpr const char* kSelectRows = "SELECT key, kind, ivalue, fvalue, svalue FROM prefs";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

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

// Floats compare by bits: NaN equals itself and -0.0 differs from 0.0, exactly as the file tells them.
bool sameEntry(const Entry& a, const Entry& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

PreferenceStore::Kind entryKind(const Entry& entry) {
    if (std::holds_alternative<int>(entry)) return PreferenceStore::Kind::Int;
    if (std::holds_alternative<float>(entry)) return PreferenceStore::Kind::Float;
    return PreferenceStore::Kind::Text;
}

// Busy, locked or out of memory says nothing about the file itself, so such a file stays where it is.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
    }
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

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

// Looks at the first bytes without SQLite: given a file that is not a database, SQLite may still take
// a journal beside it for its own and roll it back, changing files that are not ours to change.
bool looksLikeDatabase(const fs::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read: " + std::error_code(errno, std::generic_category()).message();
        return false;
    }
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: 16 bytes
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    if (got == 0 || (got == sizeof header && std::equal(header, header + sizeof header, kMagic))) return true;
    why = "not a SQLite database";
    return false;
}

bool exec(sqlite3* db, const std::string& sql, std::string& why) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    return false;
}

std::string columnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
    return text ? std::string(text, size) : std::string();
}

// Turns one row into a value, or says why it cannot.
std::optional<Entry> decodeRow(sqlite3_stmt* row, std::string& problem) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        problem = "a kind that is not a number";
        return std::nullopt;
    }
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    switch (kind) {
        case kStoredInt: {
            const std::int64_t value = sqlite3_column_int64(row, 2);
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
                problem = "an int value that is not an int";
                return std::nullopt;
            }
            return Entry{std::in_place_type<int>, static_cast<int>(value)};
        }
        case kStoredFloat: {
            const int type = sqlite3_column_type(row, 3);
            // SQLite stores a bound NaN as NULL.
            if (type == SQLITE_NULL)
                return Entry{std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN()};
            const double value = sqlite3_column_double(row, 3);
            if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) ||
                (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())) {
                problem = "a float value that is not a float";
                return std::nullopt;
            }
            return Entry{std::in_place_type<float>, static_cast<float>(value)};
        }
        case kStoredText: {
            const int type = sqlite3_column_type(row, 4);
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
                problem = "a text value that is not text";
                return std::nullopt;
            }
            return Entry{std::in_place_type<std::string>, columnString(row, 4)};
        }
        default:
            problem = "unknown kind " + std::to_string(kind);
            return std::nullopt;
    }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)), persistent_(true) {
    if (file_.empty()) {
        persistent_ = false;
        Log::warning("Preferences: no file given, keeping them in memory only");
        return;
    }
    load();
}

PreferenceStore::~PreferenceStore() {
    writer_.stop();
    disconnect();
}

template <typename T>
const T* PreferenceStore::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : defaultValue;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    write(key, Entry{std::in_place_type<int>, value});
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    write(key, Entry{std::in_place_type<float>, value});
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    write(key, Entry{std::in_place_type<std::string>, value});
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferenceStore::deleteKey(const std::string& key) {
    const bool held = values_.erase(key) > 0;
    const bool unreadable = unreadableKept_.erase(key) > 0;
    if (held || unreadable) updatePending(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    unreadableKept_.clear();
    pending_.clear();
    for (const auto& [key, entry] : saved_) pending_.insert(key);
    pending_.insert(unreadableInFile_.begin(), unreadableInFile_.end());
}

bool PreferenceStore::dirty() const {
    return !pending_.empty() || (persistent_ && writer_.failing());
}

std::vector<std::pair<std::string, PreferenceStore::Kind>> PreferenceStore::keys() const {
    std::vector<std::pair<std::string, Kind>> result;
    result.reserve(values_.size());
    for (const auto& [key, entry] : values_) result.emplace_back(key, entryKind(entry));
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

void PreferenceStore::write(const std::string& key, Entry entry) {
    const auto it = values_.find(key);
    if (it != values_.end() && sameEntry(it->second, entry)) return;
    unreadableKept_.erase(key);
    if (it != values_.end()) {
        it->second = std::move(entry);
    } else {
        values_.emplace(key, std::move(entry));
    }
    updatePending(key);
}

// A key is pending when what the file holds for it differs from what memory wants it to hold, so a
// value changed and changed back again costs no write.
void PreferenceStore::updatePending(const std::string& key) {
    const auto now = values_.find(key);
    const auto was = saved_.find(key);
    bool same;
    if (now != values_.end()) {
        same = was != saved_.end() && sameEntry(now->second, was->second);
    } else if (was != saved_.end()) {
        same = false;
    } else {
        same = unreadableInFile_.contains(key) == unreadableKept_.contains(key);
    }
    if (same) {
        pending_.erase(key);
    } else {
        pending_.insert(key);
    }
}

std::size_t PreferenceStore::saveCount() {
    writer_.wait();
    return saveCount_;
}

void PreferenceStore::saveInBackground() {
    if (!persistent_) {
        takePending();
    } else if (!pending_.empty() || writer_.failing()) {
        // With nothing pending this retries a failed write: the engine does so every frame.
        writer_.handOver(takePending());
    }
    reportWrites();
}

bool PreferenceStore::save() {
    saveInBackground();
    const bool saved = writer_.wait();
    reportWrites();
    return saved;
}

bool PreferenceStore::saveAndStopWriter() {
    saveInBackground();
    const bool saved = writer_.stop();
    reportWrites();
    return saved;
}

StoreWriter::Rows PreferenceStore::takePending() {
    StoreWriter::Rows rows;
    rows.reserve(pending_.size());
    for (const std::string& key : pending_) {
        unreadableInFile_.erase(key);
        const auto it = values_.find(key);
        if (it == values_.end()) {
            saved_.erase(key);
            rows.emplace(key, std::nullopt);
        } else {
            saved_.insert_or_assign(key, it->second);
            rows.emplace(key, it->second);
        }
    }
    pending_.clear();
    return rows;
}

// The engine retries a failed write every frame: the writer reports only the first failure of a run
// of them, and the recovery.
void PreferenceStore::reportWrites() {
    for (const StoreWriter::Event& event : writer_.takeEvents()) {
        if (event.failed) {
            Log::error("Preferences could not be saved to " + quoted(file_) + " (" + event.why + "); " +
                       std::to_string(event.rowsKept) + " changes are kept for the next save");
        } else {
            Log::info("Preferences saved to " + quoted(file_) + " again");
        }
    }
}

bool PreferenceStore::commitRows(const StoreWriter::Rows& rows, std::string& why) {
    return prepareForWriting(why) && writeRows(rows, why);
}

void PreferenceStore::load() {
    if (!taken(file_)) {
        Log::info("Preferences file " + quoted(file_) + " not found; starting empty");
        if (hasCompanions(file_)) {
            std::string why;
            if (const auto aside = moveAside(file_, why)) {
                Log::warning("Preferences file " + quoted(file_) +
                             " is missing but its journal files are not; moved them next to " +
                             quoted(*aside));
            } else {
                Log::error("Preferences file " + quoted(file_) +
                           " is missing but its journal files are not, and they could not be moved (" + why +
                           ")");
            }
        }
        std::error_code ec;
        const fs::path folder = file_.parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) {
            Log::error("Preferences folder " + quoted(folder) + " could not be created (" + ec.message() +
                       "); saving fails until it can be");
        }
        return;
    }
    std::string why;
    switch (connect(false, why)) {
        case FileState::Blank:
            // Nothing was ever saved here (or a crash hit before the first save finished).
            return;
        case FileState::Ours:
            break;
        case FileState::Unavailable:
            Log::error("Preferences file " + quoted(file_) + " could not be opened (" + why +
                       "); starting empty and leaving the file as it is");
            return;
        case FileState::Foreign:
        case FileState::Unreadable:
            quarantine(why);
            return;
    }
    int code = SQLITE_OK;
    if (readRows(why, code)) return;
    values_.clear();
    saved_.clear();
    unreadableInFile_.clear();
    unreadableKept_.clear();
    disconnect();
    if (isTransient(code)) {
        Log::error("Preferences file " + quoted(file_) + " could not be read (" + why +
                   "); starting empty and leaving the file as it is");
        return;
    }
    quarantine(why);
}

void PreferenceStore::quarantine(const std::string& reason) {
    disconnect();
    std::string why;
    if (const auto aside = moveAside(file_, why)) {
        std::string line = "Preferences file " + quoted(file_) + " is unusable (" + reason +
                           "); moved it to " + quoted(*aside) + " and starting empty";
        if (!why.empty()) line += " (" + why + ")";
        Log::warning(line);
    } else {
        Log::error("Preferences file " + quoted(file_) + " is unusable (" + reason +
                   ") and could not be moved aside (" + why + "); starting empty and leaving it in place");
    }
}

PreferenceStore::FileState PreferenceStore::connect(bool create, std::string& why) {
    if (taken(file_) && !looksLikeDatabase(file_, why)) return FileState::Unreadable;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = std::string("cannot open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        disconnect();
        // Failing to create a file says nothing bad about any file; failing to open one that is there does.
        return create || isTransient(rc) ? FileState::Unavailable : FileState::Unreadable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    const FileState state = identify(why);
    if (state != FileState::Ours && state != FileState::Blank) {
        disconnect();
        return state;
    }
    // With WAL each commit is one append plus one sync; FULL makes that sync part of every commit so a
    // save that returned true survives a power cut as well as a killed process.
    if (!exec(db_, "PRAGMA synchronous=FULL", why)) {
        disconnect();
        return FileState::Unavailable;
    }
    sqlite3_commit_hook(db_, &PreferenceStore::onCommit, this);
    schemaReady_ = state == FileState::Ours;
    return state;
}

// Only reads: nothing is written to a file before it is known to be ours or blank.
PreferenceStore::FileState PreferenceStore::identify(std::string& why) {
    const auto failure = [&](const char* what) {
        const int code = sqlite3_extended_errcode(db_);
        why = std::string(what) + ": " + sqlite3_errmsg(db_);
        return isTransient(code) ? FileState::Unavailable : FileState::Unreadable;
    };

    Statement header(db_, "PRAGMA application_id");
    if (!header.ok() || sqlite3_step(header.get()) != SQLITE_ROW) return failure("unreadable");
    const std::int64_t id = sqlite3_column_int64(header.get(), 0);

    if (id == 0) {
        Statement schema(db_, "SELECT count(*) FROM sqlite_master");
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

    Statement columns(db_, "SELECT name FROM pragma_table_info('prefs')");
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

bool PreferenceStore::readRows(std::string& why, int& code) {
    Statement select(db_, kSelectRows);
    // Warnings about single rows wait until the whole file proved readable: a file that turns out to
    // be corrupt gets the one line that it was moved aside.
    std::vector<std::string> skipped;
    int rc = select.ok() ? SQLITE_ROW : SQLITE_ERROR;
    while (select.ok() && (rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
            skipped.push_back("Preferences file " + quoted(file_) + ": skipping a row without a key");
            continue;
        }
        std::string key = columnString(row, 0);
        std::string problem;
        if (std::optional<Entry> entry = decodeRow(row, problem)) {
            values_.insert_or_assign(key, *entry);
            saved_.insert_or_assign(std::move(key), std::move(*entry));
        } else {
            skipped.push_back("Preferences file " + quoted(file_) + ": skipping key '" + key + "' with " +
                              problem);
            unreadableInFile_.insert(key);
            unreadableKept_.insert(std::move(key));
        }
    }
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(db_);
        why = std::string("unreadable: ") + sqlite3_errmsg(db_);
        return false;
    }
    for (std::string& line : skipped) Log::warning(std::move(line));
    return true;
}

bool PreferenceStore::prepareForWriting(std::string& why) {
    if (!db_) {
        const fs::path folder = file_.parent_path();
        std::error_code ec;
        if (!folder.empty()) fs::create_directories(folder, ec);
        const FileState state = connect(true, why);
        if (state == FileState::Foreign || state == FileState::Unreadable) {
            why += "; the file is left untouched";
            return false;
        }
        if (state == FileState::Unavailable) return false;
    }
    if (!schemaReady_) {
        // WAL can only be chosen outside a transaction; a crash before the schema below commits
        // leaves a blank database, which the next open takes for a fresh start.
        if (!exec(db_, "PRAGMA journal_mode=WAL", why)) return false;
        if (!exec(db_, "BEGIN IMMEDIATE", why)) return false;
        if (!exec(db_, "PRAGMA application_id=" + std::to_string(kApplicationId), why) ||
            !exec(db_, kCreateTable, why) || !exec(db_, "COMMIT", why)) {
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        schemaReady_ = true;
    }
    for (auto [stmt, sql] : {std::pair{&upsert_, kUpsert}, std::pair{&remove_, kDelete}}) {
        if (*stmt) continue;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PreferenceStore::writeRows(const StoreWriter::Rows& rows, std::string& why) {
    const auto bindKey = [](sqlite3_stmt* stmt, const std::string& key) {
        return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    };
    const auto bindValue = [this](const Entry& entry) {
        if (const int* i = std::get_if<int>(&entry)) {
            return sqlite3_bind_int64(upsert_, 2, kStoredInt) == SQLITE_OK &&
                   sqlite3_bind_int64(upsert_, 3, *i) == SQLITE_OK;
        }
        if (const float* f = std::get_if<float>(&entry)) {
            return sqlite3_bind_int64(upsert_, 2, kStoredFloat) == SQLITE_OK &&
                   sqlite3_bind_double(upsert_, 4, static_cast<double>(*f)) == SQLITE_OK;
        }
        const std::string& s = std::get<std::string>(entry);
        return sqlite3_bind_int64(upsert_, 2, kStoredText) == SQLITE_OK &&
               sqlite3_bind_text64(upsert_, 5, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    };
    const auto run = [this, &why](sqlite3_stmt* stmt, bool bound) {
        const bool done = bound && sqlite3_step(stmt) == SQLITE_DONE;
        if (!done) why = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done;
    };

    commitsThisSave_ = 0;
    saving_ = true;
    bool ok = exec(db_, "BEGIN IMMEDIATE", why);
    for (auto row = rows.begin(); ok && row != rows.end(); ++row) {
        const auto& [key, value] = *row;
        if (!value) {
            ok = run(remove_, bindKey(remove_, key));
        } else {
            ok = run(upsert_, bindKey(upsert_, key) && bindValue(*value));
        }
    }
    ok = ok && exec(db_, "COMMIT", why);
    saving_ = false;
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    saveCount_ += commitsThisSave_;
    return true;
}

int PreferenceStore::onCommit(void* self) {
    auto* store = static_cast<PreferenceStore*>(self);
    if (store->saving_) ++store->commitsThisSave_;
    return 0;
}

void PreferenceStore::disconnect() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = nullptr;
    remove_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    schemaReady_ = false;
}

}  // namespace ot
