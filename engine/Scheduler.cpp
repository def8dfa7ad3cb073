#include "engine/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Value.h"

namespace ot {

namespace {
const Value kNoArgument;
}  // namespace

bool Scheduler::schedule(Component& target, std::string_view method, double delaySeconds, double periodSeconds,
                         TimeBase base) {
    const MethodInfo* info = target.classInfo().find(method);
    if (!info) {
        Log::error("Unknown method " + target.classInfo().name() + "." + std::string(method) +
                   ": delayed call not scheduled");
        return false;
    }
    if (info->arg != ArgKind::None) {
        Log::error("Cannot invoke " + target.classInfo().name() + "." + info->name + ": it takes an argument");
        return false;
    }
    if (target.marked()) return false;
    const std::int64_t delay = std::max<std::int64_t>(0, Clock::toMicros(delaySeconds));
    const std::int64_t period = periodSeconds > 0 ? Clock::toMicros(periodSeconds) : 0;
    const Slot slot = allocate();
    Call& call = calls_[slot];
    call.owner = target.handle().get();
    call.method = info;
    call.period = period;
    call.base = base;
    link(slot, target.handle());
    std::vector<HeapNode>& h = heap(base);
    h.push_back({clock_.now(base) + delay, nextSeq_++, slot});
    siftUp(h, h.size() - 1);
    ++size_;
    return true;
}

void Scheduler::cancel(const Component& target, std::string_view method) {
    const MethodInfo* info = target.classInfo().find(method);
    if (info) removeList(methodKey(target.handle().get(), info));
}

void Scheduler::cancelAll(const Component& target) { removeList(ownerKey(target.handle().get())); }

bool Scheduler::pending(const Component& target, std::string_view method) const {
    const MethodInfo* info = target.classInfo().find(method);
    return info && lists_.find(methodKey(target.handle().get(), info));
}

bool Scheduler::pending(const Component& target) const {
    return lists_.find(ownerKey(target.handle().get())) != nullptr;
}

void Scheduler::runDue() {
    const std::uint64_t cutoff = nextSeq_;
    for (;;) {
        const HeapNode* game = dueTop(TimeBase::Game, cutoff);
        const HeapNode* real = dueTop(TimeBase::Real, cutoff);
        if (!game && !real) return;
        TimeBase base = game ? TimeBase::Game : TimeBase::Real;
        if (game && real) {
            // Across the clocks: the more overdue first, then the earlier scheduled.
            const std::int64_t gameLate = clock_.gameMicros() - game->due;
            const std::int64_t realLate = clock_.realMicros() - real->due;
            const bool gameFirst = gameLate != realLate ? gameLate > realLate : game->seq < real->seq;
            base = gameFirst ? TimeBase::Game : TimeBase::Real;
        }
        fireTop(base);
    }
}

const Scheduler::HeapNode* Scheduler::dueTop(TimeBase base, std::uint64_t cutoff) const {
    const std::vector<HeapNode>& h = base == TimeBase::Game ? gameHeap_ : realHeap_;
    // Calls scheduled from here on are due no earlier than now, so they sort after every older due call.
    if (h.empty() || h.front().due > clock_.now(base) || h.front().seq >= cutoff) return nullptr;
    return &h.front();
}

void Scheduler::fireTop(TimeBase base) {
    std::vector<HeapNode>& h = heap(base);
    const Slot slot = h.front().slot;
    const Call& call = calls_[slot];
    auto* target = static_cast<Component*>(call.owner->target);
    if (!target || target->marked()) {
        remove(slot);
        return;
    }
    const MethodInfo* info = call.method;
    if (call.period > 0) {
        // Keep the phase; at most one run per frame however long the frame was.
        HeapNode& top = h.front();
        top.due += ((clock_.now(base) - top.due) / call.period + 1) * call.period;
        siftDown(h, 0);
    } else {
        remove(slot);
    }
    try {
        info->call(*target, &kNoArgument);
    } catch (...) {
        Log::caught("Exception in delayed call " + target->classInfo().name() + "." + info->name);
    }
}

// ---- the pool and its lists -------------------------------------------------------------------

Scheduler::Slot Scheduler::allocate() {
    if (freeHead_ == kNoSlot) {
        calls_.emplace_back();
        return static_cast<Slot>(calls_.size() - 1);
    }
    const Slot slot = freeHead_;
    freeHead_ = calls_[slot].ofMethod.next;
    calls_[slot] = Call{};
    return slot;
}

void Scheduler::link(Slot slot, const std::shared_ptr<ObjectHandle>& owner) {
    const auto pushFront = [this, slot](Links Call::*links, Slot& head) {
        (calls_[slot].*links) = Links{kNoSlot, head};
        if (head != kNoSlot) (calls_[head].*links).prev = slot;
        head = slot;
    };
    bool inserted = false;
    CallList& ofOwner = lists_.findOrInsert(ownerKey(owner.get()), inserted);
    if (inserted) ofOwner.owner = owner;
    pushFront(&Call::ofOwner, ofOwner.head);
    // A fresh look-up: the insert above may have moved the lists.
    CallList& ofMethod = lists_.findOrInsert(methodKey(owner.get(), calls_[slot].method), inserted);
    pushFront(&Call::ofMethod, ofMethod.head);
}

void Scheduler::unlink(Slot slot, Links Call::*links, const Key& key) {
    const Links l = calls_[slot].*links;
    if (l.next != kNoSlot) (calls_[l.next].*links).prev = l.prev;
    if (l.prev != kNoSlot) {
        (calls_[l.prev].*links).next = l.next;
    } else if (l.next != kNoSlot) {
        lists_.find(key)->head = l.next;
    } else {
        lists_.erase(key);
    }
}

void Scheduler::remove(Slot slot) {
    removeFromHeap(slot);
    Call& call = calls_[slot];
    const ObjectHandle* owner = call.owner;
    unlink(slot, &Call::ofMethod, methodKey(owner, call.method));
    // Last: dropping the owner's list may let go of its handle.
    unlink(slot, &Call::ofOwner, ownerKey(owner));
    call.owner = nullptr;
    call.ofMethod.next = freeHead_;
    freeHead_ = slot;
    --size_;
}

void Scheduler::removeList(const Key& key) {
    while (const CallList* list = lists_.find(key)) remove(list->head);
}

// ---- the heaps --------------------------------------------------------------------------------

void Scheduler::place(std::vector<HeapNode>& h, std::size_t at, const HeapNode& node) {
    h[at] = node;
    calls_[node.slot].heapIndex = static_cast<std::uint32_t>(at);
}

void Scheduler::siftUp(std::vector<HeapNode>& h, std::size_t at) {
    const HeapNode node = h[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!before(node, h[parent])) break;
        place(h, at, h[parent]);
        at = parent;
    }
    place(h, at, node);
}

void Scheduler::siftDown(std::vector<HeapNode>& h, std::size_t at) {
    const HeapNode node = h[at];
    const std::size_t n = h.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= n) break;
        if (child + 1 < n && before(h[child + 1], h[child])) ++child;
        if (!before(h[child], node)) break;
        place(h, at, h[child]);
        at = child;
    }
    place(h, at, node);
}

void Scheduler::removeFromHeap(Slot slot) {
    std::vector<HeapNode>& h = heap(calls_[slot].base);
    const std::size_t at = calls_[slot].heapIndex;
    const HeapNode last = h.back();
    h.pop_back();
    if (at == h.size()) return;
    place(h, at, last);
    siftDown(h, at);
    siftUp(h, calls_[last.slot].heapIndex);
}

}  // namespace ot
