#include "engine/physics/PairFinder.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace ot {

const std::vector<PairFinder::Pair>& PairFinder::overlapping(const std::vector<Aabb>& boxes,
                                                             const std::vector<char>& takesPart) {
    // A bad number sorts first rather than breaking the order.
    auto key = [&](std::uint32_t i) {
        const double x = boxes[i].min.x;
        return x == x ? x : -std::numeric_limits<double>::infinity();
    };
    auto before = [&](std::uint32_t l, std::uint32_t r) {
        const double kl = key(l), kr = key(r);
        return kl < kr || (kl == kr && l < r);
    };
    if (order_.size() != boxes.size()) {
        order_.resize(boxes.size());
        std::iota(order_.begin(), order_.end(), std::uint32_t{0});
        std::sort(order_.begin(), order_.end(), before);
    } else {
        for (std::size_t i = 1; i < order_.size(); ++i) {
            const std::uint32_t item = order_[i];
            std::size_t j = i;
            for (; j > 0 && before(item, order_[j - 1]); --j) order_[j] = order_[j - 1];
            order_[j] = item;
        }
    }
    pairs_.clear();
    open_.clear();
    for (std::uint32_t i : order_) {
        if (!takesPart[i]) continue;
        const Aabb& box = boxes[i];
        for (std::size_t k = 0; k < open_.size();) {
            const std::uint32_t j = open_[k];
            if (boxes[j].max.x < box.min.x) {
                open_[k] = open_.back();
                open_.pop_back();
                continue;
            }
            if (box.overlaps(boxes[j])) pairs_.emplace_back(std::min(i, j), std::max(i, j));
            ++k;
        }
        open_.push_back(i);
    }
    std::sort(pairs_.begin(), pairs_.end());
    return pairs_;
}

}  // namespace ot
