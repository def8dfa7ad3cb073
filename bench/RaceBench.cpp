/*
 * Times the race in two settings: the ranking of racers alone, and a full town frame with a race
 * running. EightRacers assembles a small race by hand, and its ranking is timed in alternating
 * batches against a plain calculation of the same places. The town benchmark instead starts the
 * race through the task controller, as a task of the race master, and checks that it is running
 * before it times anything.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/OpenWorldStart.h"
#include "bench/SideBySide.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/race/Car.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/race/RaceManager.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Also the number of checkpoints, and the size of the baseline's arrays.
constexpr int kRacers = 8;

// A race of eight horses spread over a track of eight checkpoints, every tracker started: one
// refresh ranks each racer against all eight.
struct EightRacers {
    ot::Engine engine;
    std::vector<Car*> cars;

    EightRacers() {
        engine.createObject("HorseRacingController").addComponent<HorseRacingController>();
        auto& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        GameController& hub = hubObject.addComponent<GameController>();
        hubObject.setActive(true);
        ot::GameObject& level = engine.createObject("Race");
        // The race stays inactive while its checkpoints and racers are filled in, so that it does
        // not come alive with half-built lists. It is switched on below and gets one frame before
        // the start.
        level.setActive(false);
        RaceManager& race = level.addComponent<RaceManager>();
        ot::GameObject& checkpoints = engine.createObject("Checkpoints", &level);
        for (int i = 0; i < kRacers; ++i) {
            ot::GameObject& cp = engine.createObject("Checkpoint", &checkpoints);
            cp.transform().setPosition({40.0f * static_cast<float>(i), 0.0f, 0.0f});
            cp.setTag(Car::kCheckpointTag);
            cp.addComponent<ot::BoxCollider>().isTrigger = true;
        }
        race.parentPositionSystem = &checkpoints;
        for (int i = 0; i < kRacers; ++i) {
            ot::GameObject& horse = engine.createObject("Horse" + std::to_string(i));
            // Racers stand at x = 3, 10 and so on to 52, with checkpoints every 40 m from 0: the
            // first six are short of the second checkpoint, the last two beyond it.
            horse.transform().setPosition({7.0f * static_cast<float>(i) + 3.0f, 0.0f, 5.0f});
            cars.push_back(&horse.addComponent<Car>());
            // The first racer is the player's, known to the hub; the other seven go into the
            // race's AI list.
            if (i == 0) {
                hub.Horse = &horse;
                cars.back()->isPlayer = true;
            } else {
                race.allAIHorsesList.emplace_back(&horse);
            }
        }
        level.setActive(true);
        engine.step(kFrame);
        race.startRaceAfterCountDown();
    }
};

// Ours: one refresh of every racer. Baseline: the same eight places from each score made once.
void BM_RaceRefreshOfEightRacers(benchmark::State& state) {
    EightRacers race;
    bench::sideBySide(
        state,
        [&] {
            // The updates return nothing, so the memory barrier after them keeps the compiler from
            // treating their stored results as unread.
            for (Car* car : race.cars) car->ManualUpdate();
            benchmark::ClobberMemory();
        },
        [&] {
            float scores[kRacers];
            for (int i = 0; i < kRacers; ++i) scores[i] = race.cars[static_cast<std::size_t>(i)]->GetDistance();
            int places[kRacers];
            for (int i = 0; i < kRacers; ++i) {
                places[i] = 1;
                // A place is one plus the number of strictly higher scores, so equal scores share
                // a place: 5, 9, 9 gives 3, 1, 1. Comparing a racer with itself adds nothing.
                for (int j = 0; j < kRacers; ++j) places[i] += scores[j] > scores[i] ? 1 : 0;
            }
            benchmark::DoNotOptimize(places);
        });
}
BENCHMARK(BM_RaceRefreshOfEightRacers);

// A frame of the town while the circuit runs: two AI horses following the player's horse, three
// trackers refreshing every second, the race HUD up. Compare with BM_OpenWorldFrame of the same run.
void BM_RaceFrame(benchmark::State& state) {
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    TaskGiverController* tasks = TaskGiverController::instance.get();
    ot::GameObject* master = engine.findActive("RaceMaster");
    if (!tasks || !master) {
        state.SkipWithError("no race master in the town");
        return;
    }
    tasks->showTaskButton(*master->getComponent<TaskGiver>());
    // Takes no argument, so the master's giver has to be handed to the controller first.
    tasks->startCurrentTask();
    // Six seconds of untimed frames for the race to get under way.
    for (int i = 0; i < 360; ++i) engine.step(kFrame);
    // Without this check a race that failed to start would leave an ordinary town frame timed
    // under the race's name.
    if (!HorseRacingController::instance || !HorseRacingController::instance->currentRace) {
        state.SkipWithError("the race did not start");
        return;
    }
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_RaceFrame);

}  // namespace
