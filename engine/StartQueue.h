#pragma once

#include <cstdint>
#include <vector>

namespace ot {

class Component;

// The components waiting for their first-frame step, in creation order. A pass hands them out in
// that order; one queued during a pass comes in the same pass when it is later in creation order than
// the one being visited, else it waits for the next pass, just as one walk over every component in
// creation order would have it.
class StartQueue {
public:
    // Queues the component once; queueing it again while it waits does nothing.
    void add(Component& component);
    template <class Visit>
    void pass(Visit&& visit);
    // Drops the components that `gone` says are about to be freed.
    template <class Gone>
    void removeIf(Gone&& gone);
    bool empty() const { return waiting_.empty(); }

private:
    void insertInOrder(std::vector<Component*>& list, Component& component);
    void beginVisit(Component& component);

    std::vector<Component*> waiting_;
    std::vector<Component*> nextPass_;  // queued during a pass, earlier in order than the one visited
    std::uint64_t visitingOrder_ = 0;
    bool inPass_ = false;
};

template <class Visit>
void StartQueue::pass(Visit&& visit) {
    inPass_ = true;
    // By index: a visit may queue more, which lands after the cursor or in the next pass.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        Component* component = waiting_[i];
        beginVisit(*component);
        visit(*component);
    }
    waiting_.clear();
    waiting_.swap(nextPass_);
    inPass_ = false;
}

template <class Gone>
void StartQueue::removeIf(Gone&& gone) {
    std::erase_if(waiting_, gone);
    std::erase_if(nextPass_, gone);
}

}  // namespace ot
