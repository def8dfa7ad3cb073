/*
 * Measures scheduling one immediate call and firing it while 10,000 far-off calls stay queued, in
 * the engine's scheduler and in the plain heap. The shared scheduleAndFire builds the queue, with
 * its owners spread out or all one component, and runs both through sideBySide.
 */
#include <benchmark/benchmark.h>

#include "bench/BaselineIndexedHeap.h"
#include "bench/SideBySide.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace {

constexpr int kPending = 10000;
// Far beyond the time 0 at which the baseline runs its calls, so the waiting ones never fire.
constexpr std::int64_t kFarMicros = 1'000'000'000'000;

class Caller : public ot::Component {
    OT_CLASS(Caller, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);
    long calls = 0;
    void hit() { ++calls; }
};
// The scheduler is given the method as the string "hit", which this registration provides.
void Caller::registerMethods(ot::ClassInfo& cls) { cls.method("hit", &Caller::hit); }

// The yardstick: the same 10,000 calls waiting far ahead, one scheduled now and fired per iteration.
struct HeapBaseline {
    bench::BaselineIndexedHeap heap;
    long calls = 0;
    HeapBaseline() {
        // The delegates capture this, so a HeapBaseline must stay where it was built.
        for (int i = 0; i < kPending; ++i) heap.push(kFarMicros + i, [this] { ++calls; });
    }
    void scheduleAndFire() {
        heap.push(0, [this] { ++calls; });
        heap.runDue(0);
    }
};

// One call scheduled with delay 0 and fired per iteration, while 10,000 others wait: spread over
// 1,000 other components, or all on the component that schedules.
void scheduleAndFire(benchmark::State& state, bool allOnOneOwner) {
    ot::Engine engine;
    auto& c = engine.createObject("c").addComponent<Caller>();
    Caller* owner = &c;
    for (int i = 0; i < kPending; ++i) {
        // A new owner at i = 0, 10, 20 and so on gives 1,000 owners with ten calls each. As i = 0
        // already replaces c, c itself owns none of the waiting calls in this case.
        if (!allOnOneOwner && i % 10 == 0) owner = &engine.createObject("o").addComponent<Caller>();
        engine.scheduler().schedule(*owner, "hit", 1e6 + i, 0.0, ot::TimeBase::Game);
    }
    HeapBaseline baseline;
    bench::sideBySide(
        state,
        [&] {
            c.invoke("hit", 0.0f);
            // Run directly instead of through a whole engine step, so the rest of a frame is not
            // timed.
            engine.scheduler().runDue();
        },
        [&] { baseline.scheduleAndFire(); });
    // Each side should have fired once per iteration, so a difference means a call was dropped or
    // a waiting one ran.
    if (c.calls != baseline.calls) state.SkipWithError("calls lost");
}

void BM_DelayedCallWith10000Pending(benchmark::State& state) { scheduleAndFire(state, false); }
BENCHMARK(BM_DelayedCallWith10000Pending);

void BM_DelayedCallWith10000PendingOnItsOwner(benchmark::State& state) { scheduleAndFire(state, true); }
BENCHMARK(BM_DelayedCallWith10000PendingOnItsOwner);

void BM_DelayedCallBaselineIndexedHeap(benchmark::State& state) {
    HeapBaseline baseline;
    for (auto _ : state) baseline.scheduleAndFire();
    benchmark::DoNotOptimize(baseline.calls);
}
BENCHMARK(BM_DelayedCallBaselineIndexedHeap);

}  // namespace
