#include <benchmark/benchmark.h>

#include "bench/OpenWorldStart.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/stats/GetInfiniteStamina.h"
#include "game/gameplay/stats/StatsUpgrader.h"
#include "platform/character/CharacterController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The health buttons following a player hurt and healed in turns, a second each. The baseline is the
// same world with the upgrader switched off.
void statsUpgrader(benchmark::State& state, bool on) {
    ot::Engine engine;
    ot::GameObject& asleep = engine.createObject("Bridge");
    asleep.setActive(false);
    auto& bridge = asleep.addComponent<PlayerAndHorseBridge>();
    PlayerAndHorseBridge::instance = &bridge;
    auto& player = engine.createObject("Player").addComponent<ot::CharacterController>();
    bridge.onFootController = &player;
    ot::GameObject& buttons = engine.createObject("HealthButtons");
    auto& stats = engine.createObject("StatsUpgrader").addComponent<StatsUpgrader>();
    stats.HealthButtons = &buttons;
    stats.setEnabled(on);
    engine.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) player.takeDamage(10.0f);
        if (frame % 120 == 60) player.resetHealth();
        ++frame;
        engine.step(kFrame);
    }
    PlayerAndHorseBridge::instance = nullptr;
}
void BM_StatsUpgraderFrame(benchmark::State& state) { statsUpgrader(state, true); }
void BM_StatsUpgraderFrameBaseline(benchmark::State& state) { statsUpgrader(state, false); }
BENCHMARK(BM_StatsUpgraderFrame);
BENCHMARK(BM_StatsUpgraderFrameBaseline);

// The bet panel with its raise button held: the bet, its label and its pulse move every frame,
// back to 100 every 1000 frames. The baseline leaves the panel idle.
void betPanel(benchmark::State& state, bool held) {
    ot::Engine engine;
    ot::GameObject& label = engine.createObject("BetPriceText");
    label.addComponent<ot::Text>();
    auto& pulse = label.addComponent<ot::TweenAnimation>();
    pulse.duration = 0.2f;
    pulse.autoPlay = false;
    ot::GameObject& room = engine.createObject("Room");
    room.setActive(false);
    auto& bet = room.addComponent<FightingBetController>();
    bet.betPriceText = label.getComponent<ot::Text>();
    room.setActive(true);
    bet.showBetPanel();
    if (held) bet.buttonDown(true);
    engine.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 1000 == 0) bet.showBetPanel();
        engine.step(kFrame);
    }
    state.counters["bet"] = static_cast<double>(bet.minBet);
}
void BM_BetPanelFrame(benchmark::State& state) { betPanel(state, true); }
void BM_BetPanelFrameBaseline(benchmark::State& state) { betPanel(state, false); }
BENCHMARK(BM_BetPanelFrame);
BENCHMARK(BM_BetPanelFrameBaseline);

// The infinite sprint counting down with its timer text, granted again before it runs out. The
// baseline is the same world with the offer switched off.
void infiniteStamina(benchmark::State& state, bool on) {
    ot::Engine engine;
    ot::GameObject& button = engine.createObject("AdButton");
    ot::Text& timer = engine.createObject("TimerText").addComponent<ot::Text>();
    auto& sprint = engine.createObject("GetInfiniteStamina").addComponent<GetInfiniteStamina>();
    sprint.totalTimeForInfiniteStamina = 120.0f;
    sprint.adButton = &button;
    sprint.timerText = &timer;
    engine.step(kFrame);
    sprint.giveInfiniteStaminaReward();
    sprint.setEnabled(on);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 6000 == 0) sprint.giveInfiniteStaminaReward();
        engine.step(kFrame);
    }
}
void BM_InfiniteStaminaFrame(benchmark::State& state) { infiniteStamina(state, true); }
void BM_InfiniteStaminaFrameBaseline(benchmark::State& state) { infiniteStamina(state, false); }
BENCHMARK(BM_InfiniteStaminaFrame);
BENCHMARK(BM_InfiniteStaminaFrameBaseline);

// The town's frame with the player in the fighting room holding the bet's raise; compare with
// BM_OpenWorldFrame, the town outside.
void BM_OpenWorldFrameInFightingRoom(benchmark::State& state) {
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    UIManager::instance->enterFightingRoom();
    for (int i = 0; i < 150; ++i) engine.step(kFrame);
    UIManager::instance->startFight();
    FightingBetController::instance->buttonDown(true);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_OpenWorldFrameInFightingRoom);

}  // namespace
