#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>

namespace bench {

inline std::int64_t threadCpuNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Times `ours` and `baseline` in turns, a batch of each per benchmark iteration, on this thread's
// CPU clock: both see the same machine, however loaded, and time spent off the CPU counts for
// neither. Reports the cost of one call of each and their ratio (ours_ns, base_ns, x_base).
template <class Ours, class Baseline>
void sideBySide(benchmark::State& state, Ours&& ours, Baseline&& baseline) {
    constexpr int kBatch = 256;
    std::int64_t oursNs = 0;
    std::int64_t baseNs = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const std::int64_t start = threadCpuNanos();
        for (int i = 0; i < kBatch; ++i) ours();
        const std::int64_t middle = threadCpuNanos();
        for (int i = 0; i < kBatch; ++i) baseline();
        const std::int64_t end = threadCpuNanos();
        oursNs += middle - start;
        baseNs += end - middle;
        calls += kBatch;
    }
    if (calls == 0) return;
    const double ourCall = static_cast<double>(oursNs) / static_cast<double>(calls);
    const double baseCall = static_cast<double>(baseNs) / static_cast<double>(calls);
    state.counters["ours_ns"] = ourCall;
    state.counters["base_ns"] = baseCall;
    state.counters["x_base"] = baseCall > 0 ? ourCall / baseCall : 0.0;
}

}  // namespace bench
