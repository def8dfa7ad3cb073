#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/PointerMap.h"

namespace ot {

class Component;
struct MethodInfo;

// Delayed and repeating calls by method name: one indexed min-heap per clock, keyed by due time
// then scheduling order, and per owner a list of calls for each of its methods, for cancelling
// and asking. Owners are known by their object handle, which stays here while they are known,
// so a component made where a freed one was is a stranger. Calls, lists and owners are pooled.
class Scheduler {
public:
    // The pools start with room for a town's worth of pending calls, so a timer that first runs
    // long after a scene has settled (rain after minutes) finds its slots made.
    static constexpr std::size_t kInitialCapacity = 256;

    explicit Scheduler(const Clock& clock);

    // Checks the name at once: an unknown method, or one that takes an argument, is a logged error.
    bool schedule(Component& target, std::string_view method, double delaySeconds, double periodSeconds, TimeBase base);
    void cancel(const Component& target, std::string_view method);
    // Also forgets the owner: the engine calls it for every component it destroys.
    void cancelAll(const Component& target);
    bool pending(const Component& target, std::string_view method) const;
    bool pending(const Component& target) const;
    std::size_t size() const { return size_; }

    // Runs the due calls that were scheduled before this point, most overdue first, then in
    // scheduling order; calls scheduled while it runs wait for a later frame.
    void runDue();

private:
    using Index = std::uint32_t;
    static constexpr Index kNone = ~Index{0};

    struct Call {
        Index owner = kNone;
        Index list = kNone;
        Index prev = kNone;
        Index next = kNone;  // on the free list: the next free call
        std::int64_t period = 0;
        TimeBase base = TimeBase::Game;
    };
    // The pending calls of one method of one owner. Kept while its owner is known, empty or not,
    // so that a steady rhythm of schedule and fire touches no index.
    struct MethodList {
        const MethodInfo* method = nullptr;
        Index head = kNone;
        Index nextOfOwner = kNone;  // on the free list: the next free list
    };
    struct Owner {
        std::shared_ptr<ObjectHandle> handle;
        Index firstList = kNone;  // on the free list: the next free owner
        std::uint32_t calls = 0;
    };
    struct HeapNode {
        std::int64_t due;
        std::uint64_t seq;
        Index call;
    };

    // A four-way heap: half the depth of a binary one, and a node's children share a cache line or two.
    static constexpr std::size_t kArity = 4;

    Index findOwner(const Component& target) const;
    Index findList(Index owner, const MethodInfo* method) const;
    Index ownerFor(const Component& target);
    Index listFor(Index owner, const MethodInfo* method);
    Index allocateCall();
    void remove(Index call);
    void removeAll(Index list);
    void forget(Index owner);

    // The top of one clock's heap when it is due and was scheduled before `cutoff`.
    const HeapNode* dueTop(TimeBase base, std::uint64_t cutoff) const;
    void fireTop(TimeBase base);

    std::vector<HeapNode>& heap(TimeBase base) { return base == TimeBase::Game ? gameHeap_ : realHeap_; }
    static bool before(const HeapNode& a, const HeapNode& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; }
    void place(std::vector<HeapNode>& h, std::size_t at, const HeapNode& node) {
        h[at] = node;
        heapIndex_[node.call] = static_cast<Index>(at);
    }
    void siftUp(std::vector<HeapNode>& h, std::size_t at);
    void siftDown(std::vector<HeapNode>& h, std::size_t at);
    void removeFromHeap(Index call);

    const Clock& clock_;
    std::uint64_t nextSeq_ = 1;
    std::size_t size_ = 0;
    std::vector<Call> calls_;
    std::vector<Index> heapIndex_;  // by call: its place in its clock's heap
    Index freeCall_ = kNone;
    std::vector<MethodList> lists_;
    Index freeList_ = kNone;
    std::vector<Owner> owners_;
    Index freeOwner_ = kNone;
    PointerMap<Index> ownerByHandle_;
    std::vector<HeapNode> gameHeap_;
    std::vector<HeapNode> realHeap_;
};

}  // namespace ot
