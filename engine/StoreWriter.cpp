#include "engine/StoreWriter.h"

#include <exception>
#include <system_error>
#include <utility>

namespace ot {

StoreWriter::StoreWriter(Commit commit) : commit_(std::move(commit)) {}

StoreWriter::~StoreWriter() {
    stop();
}

void StoreWriter::handOver(Rows rows) {
    std::unique_lock lock(mutex_);
    if (queued_.empty()) {
        queued_ = std::move(rows);
    } else {
        while (!rows.empty()) {
            auto node = rows.extract(rows.begin());
            if (const auto it = queued_.find(node.key()); it != queued_.end()) {
                it->second = std::move(node.mapped());
            } else {
                queued_.insert(std::move(node));
            }
        }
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
        } else {
            if (!failing_) events_.push_back({true, why, batch.size()});
            failing_ = true;
            kept_ = std::move(batch);
        }
    }
    if (idleLocked()) idle_.notify_all();
}

}  // namespace ot
