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
        // Each box's key read once, beside it in the last order, for the comparisons to walk.
        sorting_.resize(order_.size());
        for (std::size_t i = 0; i < order_.size(); ++i) sorting_[i] = {key(order_[i]), order_[i]};
        for (std::size_t i = 1; i < sorting_.size(); ++i) {
            const Keyed item = sorting_[i];
            std::size_t j = i;
            for (; j > 0 && (item.key < sorting_[j - 1].key ||
                             (item.key == sorting_[j - 1].key && item.index < sorting_[j - 1].index));
                 --j) {
                sorting_[j] = sorting_[j - 1];
            }
            sorting_[j] = item;
        }
        for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = sorting_[i].index;
    }
    spans_.clear();
    for (std::uint32_t i : order_) {
        if (takesPart[i]) spans_.push_back({boxes[i], i});
    }
    // Each box against the ones after it that start before it ends (touching counts). A last
    // span that starts nowhere ends every scan, so the scans need no count.
    const std::size_t count = spans_.size();
    Aabb end;
    end.min.x = std::numeric_limits<double>::quiet_NaN();
    spans_.push_back({end, 0});
    found_.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const Aabb& box = spans_[k].box;
        for (std::size_t m = k + 1; spans_[m].box.min.x <= box.max.x; ++m) {
            const Aabb& other = spans_[m].box;
            if (box.min.x <= other.max.x && box.min.z <= other.max.z && other.min.z <= box.max.z &&
                box.min.y <= other.max.y && other.min.y <= box.max.y) {
                const std::uint32_t a = spans_[k].index, b = spans_[m].index;
                found_.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
    }
    // Into order by a count of pairs per lower index; each index holds only a few.
    starts_.assign(boxes.size() + 1, 0);
    for (const Pair& p : found_) ++starts_[p.first + 1];
    for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    pairs_.resize(found_.size());
    for (const Pair& p : found_) pairs_[starts_[p.first]++] = p;
    for (std::size_t i = 1; i < pairs_.size(); ++i) {
        const Pair item = pairs_[i];
        std::size_t j = i;
        for (; j > 0 && item < pairs_[j - 1]; --j) pairs_[j] = pairs_[j - 1];
        pairs_[j] = item;
    }
    return pairs_;
}

}  // namespace ot
