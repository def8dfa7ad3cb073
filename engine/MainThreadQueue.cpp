/*
 * Takes callbacks from other threads under a mutex and runs them on the thread that calls drain().
 * The lock is held only while a batch is swapped out, so a callback may post again without a
 * deadlock. An exception is logged and the rest of the batch still runs.
 */
#include "engine/MainThreadQueue.h"

#include <utility>

#include "engine/Log.h"

namespace ot {

void MainThreadQueue::post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(callback), nullptr});
}

void MainThreadQueue::post(SharedCallback callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back({nullptr, std::move(callback)});
}

void MainThreadQueue::run(Posted& posted) {
    try {
        if (posted.shared && *posted.shared) {
            (*posted.shared)();
        } else if (posted.once) {
            posted.once();
        }
    } catch (...) {
        Log::caught("Exception in a main-thread callback");
    }
}

std::size_t MainThreadQueue::drain() {
    // A callback that drains again runs the newer posts from a batch of its own.
    if (draining_) {
        // The outer call is still walking running_, so a nested one must leave that list alone and
        // use a local batch.
        std::vector<Posted> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (Posted& posted : batch) run(posted);
        return batch.size();
    }
    {
        std::lock_guard lock(mutex_);
        running_.swap(queue_);
    }
    draining_ = true;
    for (Posted& posted : running_) run(posted);
    draining_ = false;
    const std::size_t count = running_.size();
    running_.clear();
    return count;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace ot
