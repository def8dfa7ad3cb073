#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

// Times `ours` over the benchmark's loop and `baseline` over as many iterations right after, in the
// same run, and reports both and their ratio as counters (ours_ns, base_ns, x_base).
template <class Ours, class Baseline>
void sideBySide(benchmark::State& state, Ours&& ours, Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    const auto oursStart = Clock::now();
    for (auto _ : state) ours();
    const auto oursEnd = Clock::now();
    const std::int64_t n = state.iterations();
    for (std::int64_t i = 0; i < n; ++i) baseline();
    const auto baseEnd = Clock::now();
    const double oursNs = std::chrono::duration<double, std::nano>(oursEnd - oursStart).count() / n;
    const double baseNs = std::chrono::duration<double, std::nano>(baseEnd - oursEnd).count() / n;
    state.counters["ours_ns"] = oursNs;
    state.counters["base_ns"] = baseNs;
    state.counters["x_base"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}

}  // namespace bench
