#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/WiredEvent.h"

namespace {

// A component with a per-frame step and a method that delayed calls and events can name.
class Counter : public ot::Component {
    OT_CLASS(Counter, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    long frames = 0;
    long calls = 0;
    void hit() { ++calls; }

protected:
    void update() override { ++frames; }
};
void Counter::registerMethods(ot::ClassInfo& cls) { cls.method("hit", &Counter::hit); }

// A component with no per-frame step: scenery, wiring targets, data holders.
class Quiet : public ot::Component {
    OT_CLASS(Quiet, ot::Component)

public:
    long enables = 0;

protected:
    void onEnable() override { ++enables; }
};

void BM_FrameWith1000Components(benchmark::State& state) {
    ot::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.createObject("c" + std::to_string(i)).addComponent<Counter>();
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Components);

// What a frame costs the many components that have no per-frame step: ideally nothing.
void BM_FrameWith1000ComponentsWithoutFrameStep(benchmark::State& state) {
    ot::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.createObject("q" + std::to_string(i)).addComponent<Quiet>();
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
}
BENCHMARK(BM_FrameWith1000ComponentsWithoutFrameStep);

// One call scheduled and fired per iteration while 10,000 others wait.
void BM_ScheduleAndFireWith10000Pending(benchmark::State& state) {
    ot::Engine engine;
    auto& c = engine.createObject("c").addComponent<Counter>();
    for (int i = 0; i < 10000; ++i) engine.scheduler().schedule(c, "hit", 1e6 + i, 0.0, ot::TimeBase::Game);
    for (auto _ : state) {
        c.invoke("hit", 0.0f);
        engine.step(0.0);
    }
    benchmark::DoNotOptimize(c.calls);
}
BENCHMARK(BM_ScheduleAndFireWith10000Pending);

// Scheduling and cancelling by name on a component that owns 10,000 pending calls of other names.
void BM_ScheduleAndCancelWith10000Pending(benchmark::State& state) {
    ot::Engine engine;
    auto& busy = engine.createObject("busy").addComponent<Counter>();
    auto& c = engine.createObject("c").addComponent<Counter>();
    for (int i = 0; i < 10000; ++i) engine.scheduler().schedule(busy, "hit", 1e6 + i, 0.0, ot::TimeBase::Game);
    for (auto _ : state) {
        c.invoke("hit", 5.0f);
        c.cancelInvoke("hit");
    }
}
BENCHMARK(BM_ScheduleAndCancelWith10000Pending);

void BM_WiredEventWith8Actions(benchmark::State& state) {
    ot::Engine engine;
    ot::WiredEvent event;
    for (int i = 0; i < 8; ++i) event.wire(engine.createObject("t").addComponent<Counter>(), "hit");
    for (auto _ : state) event.invoke();
}
BENCHMARK(BM_WiredEventWith8Actions);

}  // namespace
