/*
 * Builds a binary tree of boxes in one flat array and refits it in place. buildRange appends a
 * node before its subtrees, so the left child sits at index + 1 and only the right one is stored.
 * build records the summed surface of the branches, and refit compares the new sum with it to tell
 * the caller whether to rebuild.
 */
#include "engine/physics/BoundsTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ot {

namespace {

// A centre a comparison can order: a box made of bad numbers sorts as if it sat at 0.
double centreOn(const Aabb& box, int axis) {
    const double c = (box.min[axis] + box.max[axis]) * 0.5;
    return std::isfinite(c) ? c : 0.0;
}

// Half the surface area, enough for comparing sums; a non-finite area counts as 0 so one bad box
// cannot spoil the total.
double surface(const Aabb& box) {
    const DVec3 d = box.max - box.min;
    const double area = d.x * d.y + d.y * d.z + d.z * d.x;
    return std::isfinite(area) && area > 0.0 ? area : 0.0;
}

}  // namespace

void BoundsTree::build(const std::vector<Aabb>& boxes) {
    nodes_.clear();
    items_.resize(boxes.size());
    std::iota(items_.begin(), items_.end(), std::uint32_t{0});
    if (!boxes.empty()) {
        // n leaves need n - 1 branches above them: 5 boxes take 9 nodes.
        nodes_.reserve(2 * boxes.size() - 1);
        buildRange(0, static_cast<std::uint32_t>(boxes.size()), boxes);
    }
    builtArea_ = branchArea();
}

std::uint32_t BoundsTree::buildRange(std::uint32_t begin, std::uint32_t end, const std::vector<Aabb>& boxes) {
    const std::uint32_t index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    if (end - begin == 1) {
        nodes_[index].item = items_[begin];
        nodes_[index].bounds = boxes[items_[begin]];
        return index;
    }
    double lo[3] = {centreOn(boxes[items_[begin]], 0), centreOn(boxes[items_[begin]], 1),
                    centreOn(boxes[items_[begin]], 2)};
    double hi[3] = {lo[0], lo[1], lo[2]};
    for (std::uint32_t i = begin + 1; i < end; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double c = centreOn(boxes[items_[i]], k);
            lo[k] = std::min(lo[k], c);
            hi[k] = std::max(hi[k], c);
        }
    }
    int axis = 0;
    for (int k = 1; k < 3; ++k) {
        if (hi[k] - lo[k] > hi[axis] - lo[axis]) axis = k;
    }
    // Splitting by count leaves neither half empty, even when all centres coincide, so the
    // recursion ends; 5 items split into 2 and 3.
    const std::uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(items_.begin() + begin, items_.begin() + middle, items_.begin() + end,
                     [&](std::uint32_t l, std::uint32_t r) {
                         const double cl = centreOn(boxes[l], axis), cr = centreOn(boxes[r], axis);
                         // Equal centres are ordered by item number, which settles which half each
                         // item goes to.
                         return cl < cr || (cl == cr && l < r);
                     });
    const std::uint32_t left = buildRange(begin, middle, boxes);
    const std::uint32_t right = buildRange(middle, end, boxes);
    nodes_[index].right = static_cast<std::int32_t>(right);
    nodes_[index].bounds = nodes_[left].bounds.merged(nodes_[right].bounds);
    return index;
}

bool BoundsTree::refit(const std::vector<Aabb>& boxes) {
    if (boxes.size() != items_.size()) return false;
    // Children sit at higher indexes than their parent, so walking backwards refreshes both before
    // they are merged.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        node.bounds = node.right < 0 ? boxes[node.item]
                                     : nodes_[i + 1].bounds.merged(nodes_[static_cast<std::size_t>(node.right)].bounds);
    }
    // The bounds are already updated even when this is false; the small addend gives a tree built
    // with area 0 room for rounding.
    return branchArea() <= 2.0 * builtArea_ + 1e-9;
}

double BoundsTree::branchArea() const {
    double sum = 0.0;
    for (const Node& node : nodes_) {
        if (node.right >= 0) sum += surface(node.bounds);
    }
    return sum;
}

}  // namespace ot
