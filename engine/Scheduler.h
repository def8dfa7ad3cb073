#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/PointerPairMap.h"

namespace ot {

class Component;
struct MethodInfo;

// Delayed and repeating calls by method name: one indexed min-heap per clock, keyed by due time
// then scheduling order, and an index by owner and by (owner, method) for cancelling and asking.
// Owners are known by their object handle, which the index keeps alive while they have calls, so
// a component made where a freed one was is a stranger here. Entries are pooled.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Checks the name at once: an unknown method, or one that takes an argument, is a logged error.
    bool schedule(Component& target, std::string_view method, double delaySeconds, double periodSeconds,
                  TimeBase base);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool pending(const Component& target, std::string_view method) const;
    bool pending(const Component& target) const;
    std::size_t size() const { return size_; }

    // Runs the due calls that were scheduled before this point, most overdue first, then in
    // scheduling order; calls scheduled while it runs wait for a later frame.
    void runDue();

private:
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = ~Slot{0};

    // A list of calls threaded through the pool: every call of one owner, or of one owner's method.
    struct CallList {
        Slot head = kNoSlot;
        std::shared_ptr<ObjectHandle> owner;  // held on the owner's list only
    };
    struct Links {
        Slot prev = kNoSlot;
        Slot next = kNoSlot;
    };
    struct Call {
        const ObjectHandle* owner = nullptr;
        const MethodInfo* method = nullptr;
        std::int64_t period = 0;
        Links ofOwner;
        Links ofMethod;  // on the free list: the next free slot
        std::uint32_t heapIndex = 0;
        TimeBase base = TimeBase::Game;
    };
    struct HeapNode {
        std::int64_t due;
        std::uint64_t seq;
        Slot slot;
    };
    using Key = PointerPairMap<CallList>::Key;

    static Key ownerKey(const ObjectHandle* owner) { return {owner, nullptr}; }
    static Key methodKey(const ObjectHandle* owner, const MethodInfo* method) { return {owner, method}; }

    Slot allocate();
    void link(Slot slot, const std::shared_ptr<ObjectHandle>& owner);
    void unlink(Slot slot, Links Call::*links, const Key& key);
    void remove(Slot slot);
    void removeList(const Key& key);
    // The top of one clock's heap when it is due and was scheduled before `cutoff`.
    const HeapNode* dueTop(TimeBase base, std::uint64_t cutoff) const;
    void fireTop(TimeBase base);

    std::vector<HeapNode>& heap(TimeBase base) { return base == TimeBase::Game ? gameHeap_ : realHeap_; }
    static bool before(const HeapNode& a, const HeapNode& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    }
    void place(std::vector<HeapNode>& h, std::size_t at, const HeapNode& node);
    void siftUp(std::vector<HeapNode>& h, std::size_t at);
    void siftDown(std::vector<HeapNode>& h, std::size_t at);
    void removeFromHeap(Slot slot);

    const Clock& clock_;
    std::uint64_t nextSeq_ = 1;
    std::vector<Call> calls_;
    Slot freeHead_ = kNoSlot;
    std::size_t size_ = 0;
    std::vector<HeapNode> gameHeap_;
    std::vector<HeapNode> realHeap_;
    PointerPairMap<CallList> lists_;
};

}  // namespace ot
