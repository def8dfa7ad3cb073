#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/LockOnArena.h"
#include "engine/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace {

// One lock-on refresh (the fight controller's 0.1 s search) in the town with 20 street enemies in
// range: tag, range and health tests, a sight ray to each, the nearest-first list.
void BM_LockOnRefresh20EnemiesInRange(benchmark::State& state) {
    bench::LockOnArena arena(20);
    for (auto _ : state) {
        arena.lockOn->findTargets();
        benchmark::DoNotOptimize(arena.lockOn->allTargetsForDog());
    }
    state.counters["targets"] = static_cast<double>(arena.lockOn->visiblesForDog->size());
}
BENCHMARK(BM_LockOnRefresh20EnemiesInRange)->Unit(benchmark::kMicrosecond);

// Baseline of the same run: the 20 sight rays alone, cast from the fighter to each enemy.
void BM_LockOnBaseline20SightRays(benchmark::State& state) {
    bench::LockOnArena arena(20);
    const ot::Physics& physics = arena.engine.physics();
    const ot::Vector3 from = arena.player->transform().position() + ot::Vector3::up();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 20.0f;
            const ot::Vector3 way = ot::Vector3{std::cos(angle), 0.0f, std::sin(angle)};
            ot::RaycastHit hit;
            benchmark::DoNotOptimize(physics.raycast(from, way, bench::LockOnArena::kRing, hit, ~0, false));
        }
    }
}
BENCHMARK(BM_LockOnBaseline20SightRays)->Unit(benchmark::kMicrosecond);

// The town frame with the fighter and its enemies standing by (the lock-on idle, not locked).
void BM_LockOnTownFrame20Enemies(benchmark::State& state) {
    bench::LockOnArena arena(20);
    for (auto _ : state) arena.engine.step(bench::LockOnArena::kFrame);
}
BENCHMARK(BM_LockOnTownFrame20Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
