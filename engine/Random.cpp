/*
 * Produces repeatable random numbers from a seed, with queued script values taking precedence.
 * Both range overloads first drain their own queue and only then draw from next(), so a scripted
 * result leaves the generator's sequence where it was.
 */
#include "engine/Random.h"

namespace ot {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 63, since shifting by 64 is undefined.
std::uint64_t rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t s = seed;
    // Each call advances s, so the four words differ and even seed 0 avoids the all-zero state,
    // which next() could never leave. Queued script values survive a reseed.
    for (auto& word : state_) word = splitmix(s);
}

std::uint64_t Random::next() {
    // xoshiro256**: the same sequence on every platform for a given seed.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (!scriptedInts_.empty()) {
        const int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        return v;
    }
    // Also keeps the modulo below from dividing by zero; no draw is used up.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because a span such as INT_MIN to INT_MAX overflows int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    if (!scriptedFloats_.empty()) {
        const float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return v;
    }
    // 24 random bits over [0, 1] inclusive of both ends.
    const double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::clearScript() {
    scriptedInts_.clear();
    scriptedFloats_.clear();
}

}  // namespace ot
