#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "bench/SideBySide.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Transform.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/WorldPositionText.h"

namespace {

// A giver of three levels where a townsperson might stand; its saved level is read and written
// under a key made afresh each time.
TaskGiver& makeGiver(ot::Engine& engine) {
    ot::GameObject& object = engine.createObject("Baker");
    object.transform().setPosition({12.346f, 0.5f, -7.891f});
    auto& giver = object.addComponent<TaskGiver>();
    for (int i = 0; i < 3; ++i)
        giver.taskLevelsList.push_back([](ot::Engine& e) -> ot::GameObject& { return e.createObject("Level"); });
    return giver;
}

// The baseline: the same key through a plain two-decimal format, without the 7 significant digits.
std::string plainKey(const TaskGiver& giver) {
    const ot::Vector3 p = giver.transform().position();
    return giver.gameObject().name() + fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

void BM_TaskGiverKeyText(benchmark::State& state) {
    ot::Engine engine;
    TaskGiver& giver = makeGiver(engine);
    bench::sideBySide(
        state, [&] { benchmark::DoNotOptimize(giver.savedTaskLevelKey()); },
        [&] { benchmark::DoNotOptimize(plainKey(giver)); });
}
BENCHMARK(BM_TaskGiverKeyText);

// A read of the saved level against a read under a key made once.
void BM_TaskGiverSavedLevelRead(benchmark::State& state) {
    ot::Engine engine;
    TaskGiver& giver = makeGiver(engine);
    const std::string key = giver.savedTaskLevelKey();
    engine.prefs().setInt(key, 1);
    bench::sideBySide(
        state, [&] { benchmark::DoNotOptimize(giver.getSavedTaskLevel()); },
        [&] { benchmark::DoNotOptimize(engine.prefs().getInt(key, 0)); });
}
BENCHMARK(BM_TaskGiverSavedLevelRead);

// An advance of the saved level (a read and a write) against the same under a key made once.
void BM_TaskGiverSavedLevelAdvance(benchmark::State& state) {
    ot::Engine engine;
    TaskGiver& giver = makeGiver(engine);
    const std::string key = giver.savedTaskLevelKey();
    const auto count = static_cast<int>(giver.taskLevelsList.size());
    bench::sideBySide(
        state, [&] { giver.setSavedTaskLevel(); },
        [&] {
            const int next = engine.prefs().getInt(key, 0) + 1;
            engine.prefs().setInt(key, next < count ? next : 0);
        });
}
BENCHMARK(BM_TaskGiverSavedLevelAdvance);

}  // namespace
