#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace ot {

// Sort and sweep along x: the pairs of boxes that overlap, each as (lower index, higher index),
// sorted. Only these pairs go on to the exact shape test.
//
// Boxes keep their indices from one sweep to the next and move little in between, so the last
// sweep's order is nearly right and an insertion sort mends it in about linear time; the buffers
// keep their capacity, so a sweep allocates nothing once the world has settled.
class PairFinder {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    // The boxes are other items than at the last sweep: sort from scratch.
    void reset() {
        order_.clear();
        pairs_.clear();
    }
    // Boxes whose `takesPart` entry is 0 pair with nothing. The list lasts until the next call.
    const std::vector<Pair>& overlapping(const std::vector<Aabb>& boxes, const std::vector<char>& takesPart);
    // The pairs the last sweep found.
    const std::vector<Pair>& last() const { return pairs_; }

private:
    // A taking-part box in sweep order, laid out for the scan.
    struct Span {
        Aabb box;
        std::uint32_t index;
    };

    struct Keyed {
        double key;
        std::uint32_t index;
    };

    std::vector<std::uint32_t> order_;
    std::vector<Keyed> sorting_;
    std::vector<Span> spans_;
    std::vector<Pair> found_;
    std::vector<std::uint32_t> starts_;
    std::vector<Pair> pairs_;
};

}  // namespace ot
