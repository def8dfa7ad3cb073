#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace ot {

// Sort and sweep along x: the pairs of boxes that overlap, each as (lower index, higher index),
// sorted. Only these pairs go on to the exact shape test.
class PairFinder {
public:
    static std::vector<std::pair<std::size_t, std::size_t>> overlapping(const std::vector<Aabb>& boxes);
};

}  // namespace ot
