/*
 * Keeps small nodes in heap order while the delegates stay put in a pool, so sifting moves no
 * std::function. An id is the delegate's index in the pool and links the two: push takes one,
 * runDue gives it back once the call has run.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bench {

// The simplest fast delayed-call queue: an indexed binary min-heap of (due time, sequence) over a
// pool of plain delegates. The yardstick the engine's scheduler is measured against.
class BaselineIndexedHeap {
public:
    using Id = std::uint32_t;

    Id push(std::int64_t due, std::function<void()> call) {
        Id id;
        // Reusing freed ids keeps the pool no larger than the highest number of calls held at
        // once.
        if (free_.empty()) {
            id = static_cast<Id>(calls_.size());
            calls_.emplace_back();
            position_.push_back(0);
        } else {
            id = free_.back();
            free_.pop_back();
        }
        calls_[id] = std::move(call);
        heap_.push_back({due, nextSeq_++, id});
        siftUp(heap_.size() - 1);
        return id;
    }

    // Runs every call due by `now`, earliest first.
    void runDue(std::int64_t now) {
        while (!heap_.empty() && heap_.front().due <= now) {
            // Copied first, because removeAt overwrites the front node.
            const Id id = heap_.front().id;
            removeAt(0);
            calls_[id]();
            free_.push_back(id);
        }
    }

    std::size_t size() const { return heap_.size(); }

private:
    struct Node {
        std::int64_t due;
        std::uint64_t seq;
        Id id;
    };

    // Equal due times fall back to the push sequence, so such calls run in the order they were
    // pushed.
    static bool before(const Node& a, const Node& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; }

    void place(std::size_t at, const Node& node) {
        heap_[at] = node;
        position_[node.id] = static_cast<std::uint32_t>(at);
    }

    void siftUp(std::size_t at) {
        // The node is held aside while parents move down into the gap, then written once. The
        // parent of index 5 is (5 - 1) / 2 = 2.
        const Node node = heap_[at];
        while (at > 0) {
            const std::size_t parent = (at - 1) / 2;
            if (!before(node, heap_[parent])) break;
            place(at, heap_[parent]);
            at = parent;
        }
        place(at, node);
    }

    void siftDown(std::size_t at) {
        const Node node = heap_[at];
        const std::size_t n = heap_.size();
        for (;;) {
            std::size_t child = 2 * at + 1;
            if (child >= n) break;
            // The earlier child must move up, or it would end up below a later sibling.
            if (child + 1 < n && before(heap_[child + 1], heap_[child])) ++child;
            if (!before(heap_[child], node)) break;
            place(at, heap_[child]);
            at = child;
        }
        place(at, node);
    }

    void removeAt(std::size_t at) {
        const Node last = heap_.back();
        heap_.pop_back();
        // The removed node was the last one, so there is no gap to fill.
        if (at == heap_.size()) return;
        place(at, last);
        siftDown(at);
        // The moved node may come from another branch and be earlier than its new parent, so it is
        // sifted both ways; at index 0 this second pass does nothing.
        siftUp(position_[last.id]);
    }

    std::vector<Node> heap_;
    // Heap index of each id; stale once the id has left the heap.
    std::vector<std::uint32_t> position_;
    std::vector<std::function<void()>> calls_;
    std::vector<Id> free_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace bench
