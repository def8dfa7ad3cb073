#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ot {

// Callbacks that outside services post; the engine runs them at the start of a frame.
class MainThreadQueue {
public:
    void post(std::function<void()> callback);
    // Runs what was posted before this call; anything posted while it runs waits for the next frame.
    std::size_t drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace ot
