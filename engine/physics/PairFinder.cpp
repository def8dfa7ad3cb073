#include "engine/physics/PairFinder.h"

#include <algorithm>
#include <numeric>

namespace ot {

std::vector<std::pair<std::size_t, std::size_t>> PairFinder::overlapping(const std::vector<Aabb>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        return boxes[l].min.x < boxes[r].min.x || (boxes[l].min.x == boxes[r].min.x && l < r);
    });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> open;
    for (std::size_t i : order) {
        const Aabb& box = boxes[i];
        std::erase_if(open, [&](std::size_t j) { return boxes[j].max.x < box.min.x; });
        for (std::size_t j : open) {
            if (box.overlaps(boxes[j])) pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
        open.push_back(i);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace ot
