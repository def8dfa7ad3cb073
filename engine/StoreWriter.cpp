#include "engine/StoreWriter.h"

#include <exception>
#include <iterator>
#include <system_error>
#include <utility>

namespace ot {

StoreWriter::StoreWriter(Commit commit) : commit_(std::move(commit)) { spare_.reserve(kSpareRows); }

StoreWriter::~StoreWriter() { stop(); }

void StoreWriter::handOver(Rows rows) {
    std::unique_lock lock(mutex_);
    if (queued_.empty()) {
        queued_ = std::move(rows);
    } else {
        // A key already queued swaps values, so that its node goes back with `rows` instead of being freed.
        for (auto it = rows.begin(); it != rows.end();) {
            const auto next = std::next(it);
            if (const auto queued = queued_.find(it->first); queued != queued_.end()) {
                std::swap(queued->second, it->second);
            } else {
                queued_.insert(rows.extract(it));
            }
            it = next;
        }
        recycleLocked(std::move(rows));
    }
    retry_ = true;
    if (thread_.joinable()) {
        wake_.notify_one();
        return;
    }
    try {
        thread_ = std::thread(&StoreWriter::run, this);
    } catch (const std::system_error&) {
        // No thread to be had: the owner's own thread writes, waiting for the disk as it used to.
        commitQueued(lock);
    }
}

bool StoreWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return idleLocked(); });
    return !failing_;
}

bool StoreWriter::stop() {
    const bool saved = wait();
    if (!thread_.joinable()) return saved;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    thread_.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
    return saved;
}

StoreWriter::Rows StoreWriter::reusableRows() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) return {};
    Rows rows = std::move(spare_.back());
    spare_.pop_back();
    return rows;
}

void StoreWriter::recycle(Rows rows) {
    std::lock_guard lock(mutex_);
    recycleLocked(std::move(rows));
}

void StoreWriter::recycleLocked(Rows rows) {
    if (spare_.size() < kSpareRows) spare_.push_back(std::move(rows));
}

std::vector<StoreWriter::Event> StoreWriter::takeEvents() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || retry_ || !queued_.empty(); });
        if (!retry_ && queued_.empty()) return;
        commitQueued(lock);
    }
}

void StoreWriter::commitQueued(std::unique_lock<std::mutex>& lock) {
    retry_ = false;
    // What a failed commit kept is older than anything queued since, so the queued rows win.
    Rows batch = std::move(kept_);
    kept_.clear();
    if (batch.empty()) {
        batch = std::move(queued_);
    } else {
        while (!queued_.empty()) {
            auto node = queued_.extract(queued_.begin());
            if (const auto it = batch.find(node.key()); it != batch.end()) {
                it->second = std::move(node.mapped());
            } else {
                batch.insert(std::move(node));
            }
        }
    }
    queued_.clear();
    if (!batch.empty()) {
        committing_ = true;
        lock.unlock();
        std::string why;
        bool ok = false;
        try {
            ok = commit_(batch, why);
        } catch (const std::exception& e) {
            why = e.what();
        } catch (...) {
            why = "unknown error";
        }
        lock.lock();
        committing_ = false;
        if (ok) {
            if (failing_) events_.push_back({false, {}, 0});
            failing_ = false;
            // Saves may come faster than commits, and then the owner needs every spare, each with nodes
            // enough for a save as big as this one. Missing ones are made here, on this thread rather
            // than in the owner's frame; only the queued container is not spare now.
            for (Rows& spare : spare_) {
                if (spare.size() < batch.size()) spare = batch;
            }
            const std::size_t inUse = queued_.empty() ? 1 : 2;
            while (spare_.size() + inUse < kSpareRows) spare_.push_back(batch);
            recycleLocked(std::move(batch));
        } else {
            if (!failing_) events_.push_back({true, why, batch.size()});
            failing_ = true;
            kept_ = std::move(batch);
        }
    }
    if (idleLocked()) idle_.notify_all();
}

}  // namespace ot
