#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Value.h"

namespace ot {

bool Scheduler::schedule(Component& target, const std::string& method, double delaySeconds, double periodSeconds,
                         TimeBase base) {
    const MethodInfo* info = target.classInfo().find(method);
    if (!info) {
        Log::error("Unknown method " + target.classInfo().name() + "." + method + ": delayed call not scheduled");
        return false;
    }
    if (info->arg != ArgKind::None) {
        Log::error("Cannot invoke " + target.classInfo().name() + "." + method + ": it takes an argument");
        return false;
    }
    if (target.marked()) return false;
    const std::int64_t delay = std::max<std::int64_t>(0, Clock::toMicros(delaySeconds));
    const std::int64_t period = periodSeconds > 0 ? Clock::toMicros(periodSeconds) : 0;
    const std::uint64_t seq = nextSeq_++;
    const std::int64_t due = clock_.now(base) + delay;
    dropStale(target);
    calls_.emplace(seq, Call{Ref<Component>(target), &target, method, info, base, due, period});
    queue(base).emplace(due, seq);
    byOwner_[&target].push_back(seq);
    return true;
}

bool Scheduler::isFor(std::uint64_t seq, const Component& target) const {
    return calls_.at(seq).target.get() == &target;
}

void Scheduler::dropStale(const Component& target) {
    // Calls under this address whose component is gone belong to an earlier component there.
    auto owner = byOwner_.find(&target);
    if (owner == byOwner_.end()) return;
    std::vector<std::uint64_t> stale;
    for (std::uint64_t seq : owner->second) {
        if (!isFor(seq, target)) stale.push_back(seq);
    }
    for (std::uint64_t seq : stale) remove(seq);
}

void Scheduler::remove(std::uint64_t seq) {
    auto it = calls_.find(seq);
    if (it == calls_.end()) return;
    queue(it->second.base).erase({it->second.due, seq});
    auto owner = byOwner_.find(it->second.owner);
    if (owner != byOwner_.end()) {
        auto& list = owner->second;
        list.erase(std::remove(list.begin(), list.end(), seq), list.end());
        if (list.empty()) byOwner_.erase(owner);
    }
    calls_.erase(it);
}

void Scheduler::cancel(const Component& target, const std::string& method) {
    auto owner = byOwner_.find(&target);
    if (owner == byOwner_.end()) return;
    std::vector<std::uint64_t> matching;
    for (std::uint64_t seq : owner->second) {
        if (isFor(seq, target) && calls_.at(seq).method == method) matching.push_back(seq);
    }
    for (std::uint64_t seq : matching) remove(seq);
}

void Scheduler::cancelAll(const Component& target) {
    auto owner = byOwner_.find(&target);
    if (owner == byOwner_.end()) return;
    const std::vector<std::uint64_t> all = owner->second;
    for (std::uint64_t seq : all) remove(seq);
}

bool Scheduler::pending(const Component& target, const std::string& method) const {
    auto owner = byOwner_.find(&target);
    if (owner == byOwner_.end()) return false;
    return std::any_of(owner->second.begin(), owner->second.end(),
                       [&](std::uint64_t seq) { return isFor(seq, target) && calls_.at(seq).method == method; });
}

bool Scheduler::pending(const Component& target) const {
    auto owner = byOwner_.find(&target);
    if (owner == byOwner_.end()) return false;
    return std::any_of(owner->second.begin(), owner->second.end(),
                       [&](std::uint64_t seq) { return isFor(seq, target); });
}

void Scheduler::runDue() {
    const std::uint64_t cutoff = nextSeq_;
    struct Due {
        std::int64_t overdue;
        std::uint64_t seq;
    };
    std::vector<Due> due;
    for (TimeBase base : {TimeBase::Game, TimeBase::Real}) {
        const std::int64_t now = clock_.now(base);
        for (const auto& [when, seq] : queue(base)) {
            if (when > now) break;
            if (seq < cutoff) due.push_back({now - when, seq});
        }
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.overdue != b.overdue ? a.overdue > b.overdue : a.seq < b.seq;
    });
    for (const Due& d : due) {
        auto it = calls_.find(d.seq);
        if (it == calls_.end()) continue;  // cancelled by an earlier call this frame
        Call& call = it->second;
        Component* target = call.target.get();
        if (!target || target->marked()) {
            remove(d.seq);
            continue;
        }
        const MethodInfo* info = call.info;
        if (call.period > 0) {
            // Keep the phase; at most one run per frame however long the frame was.
            auto& q = queue(call.base);
            q.erase({call.due, d.seq});
            const std::int64_t now = clock_.now(call.base);
            while (call.due <= now) call.due += call.period;
            q.emplace(call.due, d.seq);
        } else {
            remove(d.seq);
        }
        const Value none;
        try {
            info->call(*target, &none);
        } catch (...) {
            Log::caught("Exception in delayed call " + target->classInfo().name() + "." + info->name);
        }
    }
}

}  // namespace ot
