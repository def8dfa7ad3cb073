/*
 * Files each delayed call in two structures at once: the heap of its clock, ordered by due time,
 * and a doubly linked list for its owner and method. schedule enters a call in both, remove takes
 * it out of both, and runDue fires from the tops of the heaps. Calls, lists and owners are vector
 * slots linked by index, and freed slots are chained for reuse. heapIndex_ mirrors where each call
 * sits in its heap, so nodes must be moved through place.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Value.h"

namespace ot {

namespace {
// Passed to each delayed call as it fires; schedule admits only methods that take no argument.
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
    // fireTop would drop the call of a marked component, so none is queued.
    if (target.marked()) return false;
    const std::int64_t delay = std::max<std::int64_t>(0, Clock::toMicros(delaySeconds));
    // Period 0 means a one-shot call, which fireTop removes instead of moving it to a new due
    // time.
    const std::int64_t period = periodSeconds > 0 ? Clock::toMicros(periodSeconds) : 0;
    const Index owner = ownerFor(target);
    const Index list = listFor(owner, info);
    const Index slot = allocateCall();
    // Taken only after allocateCall, which may reallocate calls_.
    Call& call = calls_[slot];
    call.owner = owner;
    call.list = list;
    call.period = period;
    call.base = base;
    call.prev = kNone;
    // New calls go in at the head, so linking needs no walk; the firing order comes from the heaps
    // alone.
    call.next = lists_[list].head;
    if (call.next != kNone) calls_[call.next].prev = slot;
    lists_[list].head = slot;
    ++owners_[owner].calls;
    std::vector<HeapNode>& h = heap(base);
    h.push_back({clock_.now(base) + delay, nextSeq_++, slot});
    siftUp(h, h.size() - 1);
    ++size_;
    return true;
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
    calls_.reserve(kInitialCapacity);
    heapIndex_.reserve(kInitialCapacity);
    lists_.reserve(kInitialCapacity);
    owners_.reserve(kInitialCapacity);
    gameHeap_.reserve(kInitialCapacity);
    realHeap_.reserve(kInitialCapacity);
}

void Scheduler::cancel(const Component& target, std::string_view method) {
    const Index owner = findOwner(target);
    if (owner == kNone) return;
    // For an unknown name find gives null, which matches none of the owner's lists, so nothing is
    // cancelled.
    const Index list = findList(owner, target.classInfo().find(method));
    if (list != kNone) removeAll(list);
}

void Scheduler::cancelAll(const Component& target) {
    const Index owner = findOwner(target);
    if (owner != kNone) forget(owner);
}

bool Scheduler::pending(const Component& target, std::string_view method) const {
    const Index owner = findOwner(target);
    if (owner == kNone) return false;
    const Index list = findList(owner, target.classInfo().find(method));
    return list != kNone && lists_[list].head != kNone;
}

bool Scheduler::pending(const Component& target) const {
    const Index owner = findOwner(target);
    return owner != kNone && owners_[owner].calls > 0;
}

void Scheduler::runDue() {
    // Calls scheduled by a running call get a sequence number at or above this one and wait. A
    // method that reschedules itself with no delay therefore cannot keep the loop going.
    const std::uint64_t cutoff = nextSeq_;
    for (;;) {
        // Both tops are looked up afresh in each round, since a fired call may schedule or cancel
        // others.
        const HeapNode* game = dueTop(TimeBase::Game, cutoff);
        const HeapNode* real = dueTop(TimeBase::Real, cutoff);
        if (!game && !real) return;
        TimeBase base = game ? TimeBase::Game : TimeBase::Real;
        if (game && real) {
            // Across the clocks: the more overdue first, then the earlier scheduled.
            const std::int64_t gameLate = clock_.gameMicros() - game->due;
            const std::int64_t realLate = clock_.realMicros() - real->due;
            // A game call 30 ms late goes before a real-time call 10 ms late; with equal lateness
            // the lower sequence number wins.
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
    const Index slot = h.front().call;
    const Call& call = calls_[slot];
    auto* target = static_cast<Component*>(owners_[call.owner].handle->target);
    if (!target || target->marked()) {
        remove(slot);
        return;
    }
    // Read before remove, which resets the call and with it the list index.
    const MethodInfo* info = lists_[call.list].method;
    if (call.period > 0) {
        // Keep the phase; at most one run per frame however long the frame was.
        HeapNode& top = h.front();
        // With due 100, period 50 and now 230, the step is (130 / 50 + 1) * 50 = 150. The call is
        // next due at 250, and the runs at 150 and 200 are skipped.
        top.due += ((clock_.now(base) - top.due) / call.period + 1) * call.period;
        // The due time has only grown, so the node can only move down.
        siftDown(h, 0);
    } else {
        // Removed before it runs, so the method can schedule itself again and pending no longer
        // reports this call.
        remove(slot);
    }
    try {
        info->call(*target, &kNoArgument);
    } catch (...) {
        Log::caught("Exception in delayed call " + target->classInfo().name() + "." + info->name);
    }
}

// ---- owners, their lists, and the pool of calls --------------------------------------------

Scheduler::Index Scheduler::findOwner(const Component& target) const {
    const Index* owner = ownerByHandle_.find(target.handle().get());
    return owner ? *owner : kNone;
}

Scheduler::Index Scheduler::findList(Index owner, const MethodInfo* method) const {
    // An owner has pending calls of a few of its methods at most.
    for (Index list = owners_[owner].firstList; list != kNone; list = lists_[list].nextOfOwner) {
        if (lists_[list].method == method) return list;
    }
    return kNone;
}

Scheduler::Index Scheduler::ownerFor(const Component& target) {
    bool inserted = false;
    Index& entry = ownerByHandle_.findOrInsert(target.handle().get(), inserted);
    if (!inserted) return entry;
    Index owner = freeOwner_;
    if (owner == kNone) {
        owner = static_cast<Index>(owners_.size());
        owners_.emplace_back();
    } else {
        freeOwner_ = owners_[owner].firstList;
    }
    entry = owner;
    // Sharing the handle keeps its address from being reused while that address is the key in
    // ownerByHandle_.
    owners_[owner] = Owner{target.handle(), kNone, 0};
    return owner;
}

Scheduler::Index Scheduler::listFor(Index owner, const MethodInfo* method) {
    const Index found = findList(owner, method);
    if (found != kNone) return found;
    Index list = freeList_;
    if (list == kNone) {
        list = static_cast<Index>(lists_.size());
        lists_.emplace_back();
    } else {
        freeList_ = lists_[list].nextOfOwner;
    }
    lists_[list] = MethodList{method, kNone, owners_[owner].firstList};
    owners_[owner].firstList = list;
    return list;
}

Scheduler::Index Scheduler::allocateCall() {
    if (freeCall_ == kNone) {
        calls_.emplace_back();
        // heapIndex_ grows together with calls_, so one slot number serves both; the 0 is replaced
        // when schedule sifts the new node into place.
        heapIndex_.push_back(0);
        return static_cast<Index>(calls_.size() - 1);
    }
    const Index slot = freeCall_;
    freeCall_ = calls_[slot].next;
    return slot;
}

void Scheduler::remove(Index slot) {
    // Comes first because it reads the call's clock, which the reset below wipes.
    removeFromHeap(slot);
    Call& call = calls_[slot];
    if (call.next != kNone) calls_[call.next].prev = call.prev;
    if (call.prev != kNone) {
        calls_[call.prev].next = call.next;
    } else {
        lists_[call.list].head = call.next;
    }
    --owners_[call.owner].calls;
    call = Call{};
    call.next = freeCall_;
    freeCall_ = slot;
    --size_;
}

void Scheduler::removeAll(Index list) {
    while (lists_[list].head != kNone) remove(lists_[list].head);
}

void Scheduler::forget(Index owner) {
    Index list = owners_[owner].firstList;
    while (list != kNone) {
        removeAll(list);
        // Read before the list joins the free chain, which overwrites this link.
        const Index next = lists_[list].nextOfOwner;
        lists_[list] = MethodList{nullptr, kNone, freeList_};
        freeList_ = list;
        list = next;
    }
    // The key is the handle's address, so the entry is erased while the owner still holds the
    // handle.
    ownerByHandle_.erase(owners_[owner].handle.get());
    // Last: the handle may be the only thing left of the object.
    owners_[owner] = Owner{nullptr, freeOwner_, 0};
    freeOwner_ = owner;
}

// ---- the heaps --------------------------------------------------------------------------------

void Scheduler::siftUp(std::vector<HeapNode>& h, std::size_t at) {
    // The node is held aside while parents move down into the gap, and is written once at its
    // final place.
    const HeapNode node = h[at];
    while (at > 0) {
        // With four children to a node, those of node 1 are 5 to 8: (5 - 1) / 4 and (8 - 1) / 4
        // both give 1.
        const std::size_t parent = (at - 1) / kArity;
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
        const std::size_t first = kArity * at + 1;
        if (first >= n) break;
        std::size_t least = first;
        // The last parent may have fewer than four children.
        const std::size_t end = std::min(first + kArity, n);
        for (std::size_t child = first + 1; child < end; ++child) {
            if (before(h[child], h[least])) least = child;
        }
        if (!before(h[least], node)) break;
        place(h, at, h[least]);
        at = least;
    }
    place(h, at, node);
}

void Scheduler::removeFromHeap(Index slot) {
    std::vector<HeapNode>& h = heap(calls_[slot].base);
    const std::size_t at = heapIndex_[slot];
    const HeapNode last = h.back();
    h.pop_back();
    // The removed node was the last one, so there is no gap to fill.
    if (at == h.size()) return;
    place(h, at, last);
    // The node that fills the gap may come from another branch, so it can belong lower or higher.
    // At most one of the two sifts moves it, and heapIndex_ tells where siftDown left it.
    siftDown(h, at);
    siftUp(h, heapIndex_[last.call]);
}

}  // namespace ot
