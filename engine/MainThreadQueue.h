#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ot {

// Callbacks that outside services post; the engine runs them at the start of a frame.
class MainThreadQueue {
public:
    // A callback made once and posted again and again (a service's pump): posting it makes no closure.
    using SharedCallback = std::shared_ptr<const std::function<void()>>;

    void post(std::function<void()> callback);
    void post(SharedCallback callback);
    // Runs what was posted before this call; anything posted while it runs waits for the next frame.
    std::size_t drain();
    std::size_t pending() const;

private:
    struct Posted {
        std::function<void()> once;
        SharedCallback shared;
    };
    static void run(Posted& posted);

    mutable std::mutex mutex_;
    std::vector<Posted> queue_;
    // The batch being run; kept between frames with its capacity, as is the queue's.
    std::vector<Posted> running_;
    bool draining_ = false;
};

}  // namespace ot
