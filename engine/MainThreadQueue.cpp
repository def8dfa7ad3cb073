#include "engine/MainThreadQueue.h"

#include "engine/Log.h"

namespace ot {

void MainThreadQueue::post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& callback : batch) {
        if (!callback) continue;
        try {
            callback();
        } catch (...) {
            Log::caught("Exception in a main-thread callback");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace ot
