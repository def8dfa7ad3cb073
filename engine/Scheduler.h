#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ref.h"

namespace ot {

class Component;
struct MethodInfo;

// Delayed and repeating calls by method name.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Checks the name at once: an unknown method, or one that takes an argument, is a logged error.
    bool schedule(Component& target, const std::string& method, double delaySeconds, double periodSeconds,
                  TimeBase base);
    void cancel(const Component& target, const std::string& method);
    void cancelAll(const Component& target);
    bool pending(const Component& target, const std::string& method) const;
    bool pending(const Component& target) const;
    std::size_t size() const { return calls_.size(); }

    // Runs the due calls that were scheduled before this point, most overdue first, then in
    // scheduling order; calls scheduled while it runs wait for a later frame.
    void runDue();

private:
    struct Call {
        Ref<Component> target;
        const Component* owner;
        std::string method;
        const MethodInfo* info;
        TimeBase base;
        std::int64_t due;
        std::int64_t period;
    };
    using QueueKey = std::tuple<std::int64_t, std::uint64_t>;  // due, sequence

    void remove(std::uint64_t seq);
    bool isFor(std::uint64_t seq, const Component& target) const;
    void dropStale(const Component& target);
    std::set<QueueKey>& queue(TimeBase base) { return base == TimeBase::Game ? gameQueue_ : realQueue_; }

    const Clock& clock_;
    std::uint64_t nextSeq_ = 1;
    std::unordered_map<std::uint64_t, Call> calls_;
    std::set<QueueKey> gameQueue_;
    std::set<QueueKey> realQueue_;
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
};

}  // namespace ot
