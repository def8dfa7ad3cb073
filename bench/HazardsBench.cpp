#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "game/gameplay/hazards/deleteItIfFarFromPlayer.h"
#include "game/gameplay/hub/GameController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kObjects = 20;

// A hub with its player at the origin and 20 objects within reach, switched on or not.
void farAwayWorld(ot::Engine& engine, bool checking) {
    ot::GameObject& hubObject = engine.createObject("GameController");
    hubObject.setActive(false);
    GameController& hub = hubObject.addComponent<GameController>();
    hub.AllPlayers = {[](ot::Engine& e) -> ot::GameObject& { return e.createObject("Player"); }};
    hubObject.setActive(true);
    for (int i = 0; i < kObjects; ++i) {
        ot::GameObject& obj = engine.createObject("Litter" + std::to_string(i));
        obj.transform().setPosition({static_cast<float>(i % 5), 0.0f, static_cast<float>(i / 5)});
        obj.addComponent<deleteItIfFarFromPlayer>().calculateDistance(checking);
    }
    engine.step(kFrame);
}

// The baseline: the same frame with every check switched off.
void BM_FarAwayChecksOff(benchmark::State& state) {
    ot::Engine engine;
    farAwayWorld(engine, false);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_FarAwayChecksOff);

// 20 distance checks a frame, none of them far enough to remove anything.
void BM_FarAwayChecks20(benchmark::State& state) {
    ot::Engine engine;
    farAwayWorld(engine, true);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_FarAwayChecks20);

}  // namespace
