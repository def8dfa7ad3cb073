/*
 * Queues components in creation order across two lists. During a pass, add puts a component in the
 * current list if its turn is still to come, else in the one for the next pass; beginVisit moves
 * that boundary before each visit.
 */
#include "engine/StartQueue.h"

#include <algorithm>

#include "engine/Component.h"

namespace ot {

void StartQueue::add(Component& component) {
    if (component.queuedForStart_) return;
    component.queuedForStart_ = true;
    // While component 5 is being visited, 7 still joins this pass, but 3, or 5 itself, goes to the
    // next.
    const bool laterThanVisited = !inPass_ || component.creationSeq_ > visitingOrder_;
    insertInOrder(laterThanVisited ? waiting_ : nextPass_, component);
}

void StartQueue::insertInOrder(std::vector<Component*>& list, Component& component) {
    // New components come last in creation order, so this is nearly always an append.
    if (list.empty() || list.back()->creationSeq_ < component.creationSeq_) {
        list.push_back(&component);
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), component.creationSeq_,
                               [](std::uint64_t seq, const Component* c) { return seq < c->creationSeq_; });
    list.insert(at, &component);
}

void StartQueue::beginVisit(Component& component) {
    // Cleared before the visit, so a component can be queued again during its own visit.
    component.queuedForStart_ = false;
    visitingOrder_ = component.creationSeq_;
}

}  // namespace ot
