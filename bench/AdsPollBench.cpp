#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/QZVAdCaller.h"

namespace {

// The manager with its per-frame poll callable from here.
class PolledManager : public AdsCallerManager {
public:
    using AdsCallerManager::update;
};

constexpr double kFrame = 1.0 / 60.0;

// A started manager with every format loaded, as in a running game.
PolledManager& startedManager(ot::Engine& engine) {
    auto& manager = engine.createObject("AdsCallerManager").addComponent<PolledManager>();
    manager.UseBanner = true;
    manager.Use2ndBannerBool = true;
    for (int i = 0; i < 180; ++i) engine.step(kFrame);
    return manager;
}

// The poll with nothing pending: eleven reads of the store, no write.
void BM_AdsPollNothingPending(benchmark::State& state) {
    ot::Engine engine;
    PolledManager& manager = startedManager(engine);
    for (auto _ : state) manager.update();
}
BENCHMARK(BM_AdsPollNothingPending);

// One request per frame that does nothing but clear its flag: the reads plus one write.
void BM_AdsPollOneFlagPending(benchmark::State& state) {
    ot::Engine engine;
    PolledManager& manager = startedManager(engine);
    for (auto _ : state) {
        engine.prefs().setInt(QZVAdCaller::kBannerAdRegenerate, 1);
        manager.update();
    }
}
BENCHMARK(BM_AdsPollOneFlagPending);

// A whole frame of an engine that holds only the ad manager and its service's overlay.
void BM_AdsFrameWithManager(benchmark::State& state) {
    ot::Engine engine;
    startedManager(engine);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_AdsFrameWithManager);

}  // namespace
