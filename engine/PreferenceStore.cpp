#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/Log.h"

namespace ot {

namespace fs = std::filesystem;

namespace {

using Entry = std::variant<int, float, std::string>;

// Long enough to ride out another connection's commit, short enough not to freeze a frame for good.
constexpr int kBusyTimeoutMs = 2000;

// fvalue has no declared type on purpose: a REAL column stores integral values as integers on disk,
// which turns -0.0 into 0 and would break the exact round trip of floats.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, fvalue, svalue TEXT)";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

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

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool exec(sqlite3* db, const std::string& sql, std::string& why) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    return false;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path file, std::chrono::milliseconds lockWait)
    : file_(std::move(file)), persistent_(true) {
    if (file_.empty()) {
        persistent_ = false;
        Log::warning("Preferences: no file given, keeping them in memory only");
        return;
    }
    load(lockWait);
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

void PreferenceStore::setInt(const std::string& key, int value) { write(key, value); }

void PreferenceStore::setFloat(const std::string& key, float value) { write(key, value); }

void PreferenceStore::setString(const std::string& key, const std::string& value) { write(key, value); }

bool PreferenceStore::hasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::deleteKey(const std::string& key) {
    const bool held = values_.erase(key) > 0;
    const bool unreadable = unreadableKept_.erase(key) > 0;
    if (held || unreadable) updatePending(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    unreadableKept_.clear();
    unmarkAllPending();
    for (const auto& [key, entry] : saved_) markPending(key);
    for (const std::string& key : unreadableInFile_) markPending(key);
}

bool PreferenceStore::dirty() const { return !pending_.empty() || (persistent_ && writer_.failing()); }

std::vector<std::pair<std::string, PreferenceStore::Kind>> PreferenceStore::keys() const {
    std::vector<std::pair<std::string, Kind>> result;
    result.reserve(values_.size());
    for (const auto& [key, entry] : values_) result.emplace_back(key, entryKind(entry));
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

// A key that keeps its kind is assigned in place, so text of no greater length reuses its storage.
template <typename T>
void PreferenceStore::write(const std::string& key, const T& value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, Entry{std::in_place_type<T>, value});
    } else if (T* held = std::get_if<T>(&it->second)) {
        if constexpr (std::is_same_v<T, float>) {
            if (std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value)) return;
        } else {
            if (*held == value) return;
        }
        *held = value;
    } else {
        it->second.template emplace<T>(value);
    }
    unreadableKept_.erase(key);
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
        unmarkPending(key);
    } else {
        markPending(key);
    }
}

void PreferenceStore::markPending(const std::string& key) {
    auto it = pendingSlot_.find(key);
    if (it == pendingSlot_.end()) it = pendingSlot_.emplace(key, kNotPending).first;
    if (it->second != kNotPending) return;
    it->second = pending_.size();
    pending_.push_back(&*it);
}

void PreferenceStore::unmarkPending(const std::string& key) {
    const auto it = pendingSlot_.find(key);
    if (it == pendingSlot_.end() || it->second == kNotPending) return;
    PendingSlots::value_type* last = pending_.back();
    pending_[it->second] = last;
    last->second = it->second;
    pending_.pop_back();
    it->second = kNotPending;
}

void PreferenceStore::unmarkAllPending() {
    for (PendingSlots::value_type* slot : pending_) slot->second = kNotPending;
    pending_.clear();
}

std::size_t PreferenceStore::saveCount() {
    writer_.wait();
    return saveCount_;
}

void PreferenceStore::saveInBackground() {
    if (!persistent_) {
        writer_.recycle(takePending());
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

// Fills a container the writer drained before: a key it held keeps its node, another key takes over
// a stale node (its string's capacity too), so saving the same keys again allocates nothing.
StoreWriter::Rows PreferenceStore::takePending() {
    StoreWriter::Rows rows = writer_.reusableRows();
    const auto take = [this](const std::string& key, std::optional<StoreWriter::Value>& row) {
        unreadableInFile_.erase(key);
        const auto it = values_.find(key);
        if (it == values_.end()) {
            saved_.erase(key);
            row.reset();
        } else {
            saved_.insert_or_assign(key, it->second);
            row = it->second;
        }
    };
    takenNodes_.clear();
    unmatched_.clear();
    for (const PendingSlots::value_type* slot : pending_) {
        if (auto node = rows.extract(slot->first)) {
            take(slot->first, node.mapped());
            takenNodes_.push_back(std::move(node));
        } else {
            unmatched_.push_back(slot);
        }
    }
    // Only stale rows are left in `rows`. They join the spare nodes, from which a key takes one whose
    // string already has room for it; what does not fit there is used up first come.
    spareNodes_.reserve(kSpareNodes);
    while (!rows.empty() && spareNodes_.size() < kSpareNodes) spareNodes_.push_back(rows.extract(rows.begin()));
    std::size_t stale = rows.size();
    for (const PendingSlots::value_type* slot : unmatched_) {
        const std::string& key = slot->first;
        StoreWriter::Rows::node_type node;
        if (!spareNodes_.empty()) {
            const auto fits = std::find_if(spareNodes_.begin(), spareNodes_.end(),
                                           [&key](const auto& n) { return n.key().capacity() >= key.size(); });
            const auto chosen = fits == spareNodes_.end() ? spareNodes_.end() - 1 : fits;
            node = std::move(*chosen);
            *chosen = std::move(spareNodes_.back());
            spareNodes_.pop_back();
        } else if (stale > 0) {
            --stale;
            node = rows.extract(rows.begin());
        } else {
            std::optional<StoreWriter::Value> row;
            take(key, row);
            rows.emplace(key, std::move(row));
            continue;
        }
        node.key() = key;
        take(key, node.mapped());
        takenNodes_.push_back(std::move(node));
    }
    if (stale > 0) rows.clear();
    // reserve() may also shrink the buckets, which is an allocation too.
    if (static_cast<float>(rows.bucket_count()) * rows.max_load_factor() < static_cast<float>(pending_.size())) {
        rows.reserve(pending_.size());
    }
    for (auto& node : takenNodes_) rows.insert(std::move(node));
    takenNodes_.clear();
    unmarkAllPending();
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
    if (!refusal_.empty()) {
        why = "it was left untouched at start-up as it could not be read";
        return false;
    }
    return prepareForWriting(why) && writeRows(rows, why);
}

void PreferenceStore::load(std::chrono::milliseconds lockWait) {
    StoreOpener::Result opened = StoreOpener::open(file_, lockWait);
    switch (opened.verdict) {
        case StoreOpener::Verdict::Fresh:
            return;
        case StoreOpener::Verdict::Sound:
            saved_ = opened.rows;
            values_ = std::move(opened.rows);
            unreadableInFile_ = opened.unreadable;
            unreadableKept_ = std::move(opened.unreadable);
            return;
        case StoreOpener::Verdict::MovedAside:
            // What could still be read goes into a new file with the next save.
            values_ = std::move(opened.rows);
            for (const auto& [key, entry] : values_) markPending(key);
            return;
        case StoreOpener::Verdict::Refused:
            refusal_ = std::move(opened.refusal);
            return;
    }
}

PreferenceStore::FileState PreferenceStore::connect(std::string& why) {
    if (taken(file_) && !StoreOpener::looksLikeDatabase(file_, why)) return FileState::Unreadable;
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = std::string("cannot open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        disconnect();
        // The file was read at start-up; failing to open it for writing says nothing bad about it.
        return FileState::Unavailable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Only reads: nothing is written to a file before it is known to be ours or blank.
    const FileState state = StoreOpener::identify(db_, why);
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

bool PreferenceStore::prepareForWriting(std::string& why) {
    if (!db_) {
        const fs::path folder = file_.parent_path();
        std::error_code ec;
        if (!folder.empty()) fs::create_directories(folder, ec);
        const FileState state = connect(why);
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
        if (!exec(db_, "PRAGMA application_id=" + std::to_string(StoreOpener::kApplicationId), why) ||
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
            return sqlite3_bind_int64(upsert_, 2, StoreOpener::kStoredInt) == SQLITE_OK &&
                   sqlite3_bind_int64(upsert_, 3, *i) == SQLITE_OK;
        }
        if (const float* f = std::get_if<float>(&entry)) {
            return sqlite3_bind_int64(upsert_, 2, StoreOpener::kStoredFloat) == SQLITE_OK &&
                   sqlite3_bind_double(upsert_, 4, static_cast<double>(*f)) == SQLITE_OK;
        }
        const std::string& s = std::get<std::string>(entry);
        return sqlite3_bind_int64(upsert_, 2, StoreOpener::kStoredText) == SQLITE_OK &&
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
