#include <benchmark/benchmark.h>

#include <limits>

#include "bench/OpenWorldStart.h"
#include "engine/Engine.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The town with its level in play and the pause menu's bar at work: a pause every half second (the bar
// back at 0, its delayed call, then its run up to the level), and a defeat counted every second toward a
// target the level never reaches, so it stays live.
void BM_OpenWorldFrameWithLevelAndPauseBar(benchmark::State& state) {
    constexpr int kFramesPerPause = 30;
    constexpr int kFramesPerDefeat = 60;
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    LevelsControllerOpenWorld& levels = *LevelsControllerOpenWorld::instance;
    LevelOpenWorld& level = *levels.allLevelsOpenWorld[static_cast<std::size_t>(levels.currentLevel)];
    level.totalEnemiesToKill = std::numeric_limits<std::int32_t>::max();
    GameController& hub = *GameController::instance;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerPause == 0) hub.pauseMenu();
        if (frame % kFramesPerDefeat == 0) level.countEnemiesKilled();
        ++frame;
        engine.step(kFrame);
    }
}
BENCHMARK(BM_OpenWorldFrameWithLevelAndPauseBar);

}  // namespace
