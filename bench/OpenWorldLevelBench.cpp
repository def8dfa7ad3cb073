#include <benchmark/benchmark.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The open world as the program builds it, past the start of its first level (objective shown, player
// placed at the level's spot).
void enterOpenWorldLevel(ot::Engine& engine) {
    registerModalWindowTemplates(engine.resources());
    registerOpenWorldScene(engine);
    engine.scenes().loadScene(kOpenWorldSceneIndex);
    for (int i = 0; i < 180; ++i) engine.step(kFrame);
}

// The town with its level in play and the pause menu's bar at work: a pause every half second (the bar
// back at 0, its delayed call, then its run up to the level), and a defeat counted every second toward a
// target the level never reaches, so it stays live.
void BM_OpenWorldFrameWithLevelAndPauseBar(benchmark::State& state) {
    constexpr int kFramesPerPause = 30;
    constexpr int kFramesPerDefeat = 60;
    ot::Engine engine;
    enterOpenWorldLevel(engine);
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
