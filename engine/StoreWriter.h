#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace ot {

// The preference store's writer thread: it takes snapshots of changed rows from the store's owner and
// commits them, one transaction each and in the order given, so the owner never waits for the disk
// unless it asks to. Snapshots that arrive while one commits are merged (the newest value of a row
// wins): whatever the disk's speed the writer is at most one transaction behind.
//
// A failed commit keeps its rows and retries them with the next snapshot, so the file still only ever
// moves from one handed-over state to a later one.
//
// Every public member is for the owner's thread; only `commit` runs on the writer thread.
class StoreWriter {
public:
    using Value = std::variant<int, float, std::string>;
    // What a key must hold in the file; no value deletes the row.
    using Rows = std::unordered_map<std::string, std::optional<Value>>;
    // Writes the rows in one transaction, or says why it could not (without logging: it is not on the
    // owner's thread).
    using Commit = std::function<bool(const Rows& rows, std::string& why)>;

    // A change between failing and succeeding, for the owner to report.
    struct Event {
        bool failed;
        std::string why;
        // Rows still waiting for the file when the failure happened.
        std::size_t rowsKept;
    };

    explicit StoreWriter(Commit commit);
    // Finishes what was handed over, then stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues `rows` behind what is already queued, starting the thread when it is not running. Empty
    // rows still retry what a failed commit kept.
    void handOver(Rows rows);
    // A container drained by an earlier hand-over, to fill for the next one: its buckets and nodes are
    // still there, so a steady run of saves allocates nothing. Its rows are stale, to be overwritten or
    // dropped; empty when none is spare.
    Rows reusableRows();
    // Takes back a container the owner filled but did not hand over.
    void recycle(Rows rows);
    // Blocks until everything handed over has been tried; true when it is all in the file.
    bool wait();
    // wait(), then the thread ends; a later handOver starts it again.
    bool stop();

    // True while the last commit failed and its rows wait for another try. Takes no lock: the engine
    // asks every frame.
    bool failing() const { return failing_.load(std::memory_order_relaxed); }
    // Failures and recoveries since the last call, oldest first.
    std::vector<Event> takeEvents();

private:
    void run();
    // Commits what is kept and queued as one batch; called with the lock held, which it releases
    // while the commit runs.
    void commitQueued(std::unique_lock<std::mutex>& lock);
    bool idleLocked() const { return queued_.empty() && !retry_ && !committing_; }
    void recycleLocked(Rows rows);

    Commit commit_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Guarded by mutex_.
    Rows queued_;
    Rows kept_;
    bool retry_ = false;
    bool committing_ = false;
    // Written under mutex_.
    std::atomic<bool> failing_ = false;
    bool stopping_ = false;
    std::vector<Event> events_;
    // Drained containers for the owner to refill. Three go round: while one is queued and another
    // commits, the owner still finds the third here.
    static constexpr std::size_t kSpareRows = 3;
    std::vector<Rows> spare_;
};

}  // namespace ot
