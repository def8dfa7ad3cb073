#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/services/InlineFunction.h"

namespace ot {

class Engine;

// When an outside service answers. Every answer runs from the engine's main-thread queue, in the
// first frame that starts at least the given real time after it was asked for, and never inside the
// call that asked: an answer due at once runs in the next frame. Answers due in the same frame run in
// the order they were asked for.
class ServiceTimeline {
public:
    // Room for a load's answer: the ad it fills and the caller's callback.
    using Answer = InlineFunction<void(), 192>;

    explicit ServiceTimeline(Engine& engine);
    ~ServiceTimeline();
    ServiceTimeline(const ServiceTimeline&) = delete;
    ServiceTimeline& operator=(const ServiceTimeline&) = delete;

    void after(double realSeconds, Answer answer);
    std::size_t pending() const;

private:
    struct Core;
    static void pump(const std::weak_ptr<Core>& weak);
    static void postPump(const std::shared_ptr<Core>& core);

    std::shared_ptr<Core> core_;
};

}  // namespace ot
