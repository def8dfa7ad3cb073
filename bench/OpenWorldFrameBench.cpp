#include <benchmark/benchmark.h>

#include "bench/OpenWorldStart.h"
#include "engine/Engine.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One frame of the town with every HUD component live: cash labels, frame-rate read-out, message
// feed, controls, the wallet and the ad scheduler's cycle (which runs through its wait and
// countdown while the benchmark goes on).
void BM_OpenWorldFrame(benchmark::State& state) {
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_OpenWorldFrame);

// The same with a combo hit every frame (bar tween, class effects, points label) and a toast always
// showing: a new one replaces the last every four seconds, before it would close itself.
void BM_OpenWorldFrameWithComboAndToast(benchmark::State& state) {
    constexpr int kFramesPerToast = 240;
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerToast == 0) GameController::instance->ShowToastMessage("Reach the fountain");
        ComboPointsController::createDamageTextParticle("12");
        engine.step(kFrame);
    }
}
BENCHMARK(BM_OpenWorldFrameWithComboAndToast);

}  // namespace
