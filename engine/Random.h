#pragma once

#include <cstdint>
#include <deque>

namespace ot {

// The engine's one seeded generator. Tests may script the next values of each kind.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // The seed of the last reseed.
    std::uint64_t seed() const { return seed_; }

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.0f, 1.0f); }

    // Scripted values are returned as they are by the next calls of that kind.
    void scriptInt(int value) { scriptedInts_.push_back(value); }
    void scriptFloat(float value) { scriptedFloats_.push_back(value); }
    void clearScript();

private:
    std::uint64_t next();

    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

}  // namespace ot
