#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/StoreOpener.h"
#include "engine/StoreWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ot {

// Typed settings that outlive the process. Reads and writes only touch memory, so they are cheap
// enough for every frame; a save hands everything that changed since the previous one to the store's
// writer thread, which puts it in the file in a single SQLite transaction, so whatever happens to the
// process the file holds one whole saved state. Not thread-safe: the store has one owner, normally the
// main loop; only the file is written from elsewhere.
class PreferenceStore {
public:
    enum class Kind { Int, Float, Text };

    // Lives in memory only and never touches a file; save() just marks it clean.
    PreferenceStore();
    // Loads what `file` holds, as StoreOpener decides: a missing file starts empty (and is only created
    // by the first save that has something to write); a damaged file, or one not ours, is moved aside
    // and the store starts from what could still be read of it, to be written to a new file; a file that
    // cannot be read at all is refused and never written.
    explicit PreferenceStore(std::filesystem::path file, std::chrono::milliseconds lockWait = StoreOpener::kLockWait);
    // Unsaved changes are dropped: saving is always the owner's explicit decision. What was already
    // handed over is still written.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one holding another kind of value, reads as the default.
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    // A write replaces the key's value and kind. Writing the value the key already holds is no change.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Hands every change since the last save to the writer thread, which writes it in one transaction
    // unless it is still busy with an earlier one, when the two go in together. Never waits for the
    // disk. A failed write keeps its changes for the next save, which retries them.
    void saveInBackground();
    // saveInBackground(), then waits until everything handed over has been written. True when the
    // file now matches memory (also when nothing changed).
    bool save();
    // save(), then the writer thread ends (a later save starts it again).
    bool saveAndStopWriter();
    // True when memory differs from what was last saved (a value changed and changed back is no change),
    // or a failed write still waits for another try.
    bool dirty() const;
    // Transactions committed to the file, once everything handed over has been written.
    std::size_t saveCount();
    // Empty for a memory-only store.
    const std::filesystem::path& file() const { return file_; }
    // Why the file was refused at start-up (the line already logged), else empty. A refused store keeps
    // its changes in memory only: every save fails without touching the file.
    const std::string& refusal() const { return refusal_; }

    // Sorted by key, for printing the store.
    std::vector<std::pair<std::string, Kind>> keys() const;

private:
    using Entry = std::variant<int, float, std::string>;
    using FileState = StoreOpener::FileState;

    template <typename T>
    const T* find(const std::string& key) const;
    template <typename T>
    void write(const std::string& key, const T& value);
    void updatePending(const std::string& key);
    void markPending(const std::string& key);
    void unmarkPending(const std::string& key);
    void unmarkAllPending();

    void load(std::chrono::milliseconds lockWait);
    FileState connect(std::string& why);
    bool prepareForWriting(std::string& why);
    bool writeRows(const StoreWriter::Rows& rows, std::string& why);
    void disconnect();

    // Marks what is pending as saved and returns the rows the file needs for it.
    StoreWriter::Rows takePending();
    // Logs what the writer ran into since the last look.
    void reportWrites();
    // On the writer thread: the owner's maps are out of bounds there, and so is the log.
    bool commitRows(const StoreWriter::Rows& rows, std::string& why);

    static int onCommit(void* self);

    std::filesystem::path file_;
    bool persistent_ = false;
    // Set before the writer thread first starts, which reads it too.
    std::string refusal_;

    // What the owner sees.
    std::unordered_map<std::string, Entry> values_;
    // What the file holds once everything handed over is written.
    std::unordered_map<std::string, Entry> saved_;
    // Rows in the file this version cannot read; kept unless the owner deletes or overwrites the key.
    std::unordered_set<std::string> unreadableInFile_;
    std::unordered_set<std::string> unreadableKept_;
    // Keys whose state in memory differs from what was handed to the writer. A key keeps its slot once
    // it has been pending, so the same key changed again, frame after frame, allocates nothing.
    using PendingSlots = std::unordered_map<std::string, std::size_t>;
    static constexpr std::size_t kNotPending = static_cast<std::size_t>(-1);
    PendingSlots pendingSlot_;
    std::vector<PendingSlots::value_type*> pending_;
    // takePending's scratch, kept so that its capacity is.
    std::vector<StoreWriter::Rows::node_type> takenNodes_;
    std::vector<const PendingSlots::value_type*> unmatched_;
    // Stale rows left over from a bigger container, for a later save that needs more.
    static constexpr std::size_t kSpareNodes = 64;
    std::vector<StoreWriter::Rows::node_type> spareNodes_;

    // From here on the writer thread's, once the file is loaded; the owner reads saveCount_ only after
    // waiting for the writer.
    std::size_t saveCount_ = 0;
    std::size_t commitsThisSave_ = 0;
    bool saving_ = false;

    sqlite3* db_ = nullptr;
    bool schemaReady_ = false;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;

    // Last, so that it goes first: it may still be writing with the members above.
    StoreWriter writer_{[this](const StoreWriter::Rows& rows, std::string& why) { return commitRows(rows, why); }};
};

}  // namespace ot
