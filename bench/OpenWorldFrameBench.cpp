#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The open world as the program builds it, past its start-up (loading screen lifted, death hook on).
void enterOpenWorld(ot::Engine& engine) {
    registerModalWindowTemplates(engine.resources());
    registerOpenWorldScene(engine);
    engine.scenes().loadScene(kOpenWorldSceneIndex);
    for (int i = 0; i < 180; ++i) engine.step(kFrame);
}

// One frame of the town with every HUD component live: cash labels, frame-rate read-out, message
// feed, controls, the wallet and the ad scheduler's cycle (which runs through its wait and
// countdown while the benchmark goes on).
void BM_OpenWorldFrame(benchmark::State& state) {
    ot::Engine engine;
    enterOpenWorld(engine);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_OpenWorldFrame);

// The same with a combo hit every frame (bar tween, class effects, points label) and a toast always
// showing: a new one replaces the last every four seconds, before it would close itself.
void BM_OpenWorldFrameWithComboAndToast(benchmark::State& state) {
    constexpr int kFramesPerToast = 240;
    ot::Engine engine;
    enterOpenWorld(engine);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerToast == 0) GameController::instance->ShowToastMessage("Reach the fountain");
        ComboPointsController::createDamageTextParticle("12");
        engine.step(kFrame);
    }
}
BENCHMARK(BM_OpenWorldFrameWithComboAndToast);

}  // namespace
