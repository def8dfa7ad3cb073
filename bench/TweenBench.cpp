#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/TweenManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObjects = 100;

void makeObjects(ot::Engine& engine, bool withTweens) {
    for (int i = 0; i < kObjects; ++i) {
        ot::GameObject& box = engine.createObject("box" + std::to_string(i));
        if (!withTweens) continue;
        engine.tweens()
            .move(box.transform(), {static_cast<float>(i), 10.0f, 0.0f}, 2.0f)
            .setEase(ot::Ease::InOutQuad)
            .setLoops(-1, ot::LoopType::Yoyo);
    }
}

// One whole frame with 100 move tweens running, each on its own object.
void BM_FrameWith100MoveTweens(benchmark::State& state) {
    ot::Engine engine;
    makeObjects(engine, true);
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_FrameWith100MoveTweens);

// The same frame without the tweens: the difference is what the tweens cost.
void BM_FrameWith100ObjectsNoTweens(benchmark::State& state) {
    ot::Engine engine;
    makeObjects(engine, false);
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_FrameWith100ObjectsNoTweens);

// A chase that starts a fresh move tween on each of 100 objects every frame (0.7 s each, so about
// 42 per object overlap), as followers do.
void BM_FrameStarting100MoveTweens(benchmark::State& state) {
    ot::Engine engine;
    makeObjects(engine, false);
    const auto boxes = engine.roots();
    for (auto _ : state) {
        for (ot::GameObject* box : boxes) engine.tweens().move(box->transform(), {1.0f, 0.0f, 2.0f}, 0.7f);
        engine.step(kFrame);
    }
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_FrameStarting100MoveTweens);

}  // namespace
