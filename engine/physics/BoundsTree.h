#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace ot {

// A bounding-volume tree over a list of boxes, for the queries: a search visits only the
// branches whose bounds pass its test. Built top-down by halving along the widest spread of the
// centres; when the boxes move it is refitted in place, and rebuilt once refitting has let its
// branches grow well past the ones it was built with.
class BoundsTree {
public:
    // Item i is boxes[i]; every item is in the tree, whatever its box.
    void build(const std::vector<Aabb>& boxes);
    // Takes the boxes' new places (the same items as at the build); false when the tree should
    // rather be built again.
    bool refit(const std::vector<Aabb>& boxes);

    // Calls visit(item) for every item whose path of branches all pass enters(bounds), straight
    // after enters passed the item's own leaf, whose bounds are the item's box.
    template <class Enters, class Visit>
    void search(Enters&& enters, Visit&& visit) const;

private:
    struct Node {
        Aabb bounds;
        std::int32_t right = -1;  // the left child follows its parent; -1 on a leaf
        std::uint32_t item = 0;   // on a leaf
    };

    std::uint32_t buildRange(std::uint32_t begin, std::uint32_t end, const std::vector<Aabb>& boxes);
    double branchArea() const;

    std::vector<Node> nodes_;  // parents before their children
    std::vector<std::uint32_t> items_;
    double builtArea_ = 0.0;
};

template <class Enters, class Visit>
void BoundsTree::search(Enters&& enters, Visit&& visit) const {
    if (nodes_.empty()) return;
    // Halving keeps the depth near log2 of the item count, far below this.
    std::uint32_t stack[96];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const std::uint32_t index = stack[--top];
        const Node& node = nodes_[index];
        if (!enters(node.bounds)) continue;
        if (node.right < 0) {
            visit(node.item);
            continue;
        }
        stack[top++] = static_cast<std::uint32_t>(node.right);
        stack[top++] = index + 1;
    }
}

}  // namespace ot
