/*
 * Times engine frames with horse code at work: stamina, the riding HUD, ten animals, and the whole
 * town with a mounted player. The first three scenes take a flag that goes to setEnabled, and each
 * is registered once with it on and once off; the difference between the two results is the cost
 * of the switched part. Each scene builds its own engine and sets itself up before the timed loop.
 * The hub, fighter, bridge and stamina controller are reached through static instances, which are
 * shared beyond a single engine.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/OpenWorldStart.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/BoolEvent.h"
#include "platform/animal/Rider.h"
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterHealthHud.h"
#include "platform/input/VirtualInput.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The stamina of a horse sprinting and standing in turns, with its bar and sprint buttons. The
// baseline is the same world with the controller switched off.
void stamina(benchmark::State& state, bool on) {
    ot::Engine engine;
    ot::BoolEvent sprint("setSprint");
    auto& bar = engine.createObject("Bar").addComponent<ot::Slider>();
    ot::GameObject& onButton = engine.createObject("SprintOn");
    ot::GameObject& offButton = engine.createObject("SprintOff");
    auto& controller = engine.createObject("Stamina").addComponent<PlayerHorseStaminaController>();
    controller.setSprint = &sprint;
    controller.staminaSlider = &bar;
    controller.sprintOnButton = &onButton;
    controller.sprintOffButton = &offButton;
    controller.setEnabled(on);
    // One frame before timing, so that first-frame work stays out of the result.
    engine.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        // Asks for a sprint at frames 0, 120, 240 and so on, the start of each two-second cycle.
        if (frame % 120 == 0) controller.startSprint();
        // Moving for 60 frames, then standing for 60: frame 90 gives 90 / 60 = 1, which is odd, so
        // the horse stands.
        controller.setIsMoving((frame / 60) % 2 == 0);
        ++frame;
        engine.step(kFrame);
    }
}
void BM_HorseStaminaFrame(benchmark::State& state) { stamina(state, true); }
void BM_HorseStaminaFrameBaseline(benchmark::State& state) { stamina(state, false); }
BENCHMARK(BM_HorseStaminaFrame);
BENCHMARK(BM_HorseStaminaFrameBaseline);

// A frame while riding: the bridge keeps the health HUD on the rider, whose readout is refreshed.
// The baseline switches the bridge off (the HUD still refreshes).
void ridingHud(benchmark::State& state, bool on) {
    ot::Engine engine;
    ot::GameObject& asleep = engine.createObject("Hub");
    // Switched off before its components are added and left so; the two instance pointers are
    // therefore set by hand.
    asleep.setActive(false);
    auto& hub = asleep.addComponent<GameController>();
    auto& fighter = asleep.addComponent<MyTargetController>();
    GameController::instance = &hub;
    MyTargetController::instance = &fighter;
    ot::GameObject& player = engine.createObject("Player");
    player.addComponent<ot::CharacterController>();
    hub.Player = &player;
    ot::GameObject& rider = engine.createObject("HorseRider_Assassin");
    rider.addComponent<ot::CharacterController>();
    auto& hud = engine.createObject("Hud").addComponent<ot::CharacterHealthHud>();
    auto& bridge = engine.createObject("Bridge").addComponent<PlayerAndHorseBridge>();
    bridge.HorseRider_Assassin = &rider;
    bridge.healthHud = &hud;
    // 130 frames of 1/60 s let a little over two seconds pass before the rider takes over.
    for (int i = 0; i < 130; ++i) engine.step(kFrame);
    bridge.setHorseRiderToWayfootPos();
    // Switched only after the rider is in place, so the measured run and its baseline start from
    // the same state.
    bridge.setEnabled(on);
    // Set here for both runs, since in the baseline the bridge is off and cannot keep the HUD on
    // the rider.
    hud.target = rider.getComponent<ot::CharacterController>();
    for (auto _ : state) engine.step(kFrame);
    // The statics outlive this function while the engine and its objects do not, so they are
    // cleared for whichever benchmark runs next.
    GameController::instance = nullptr;
    MyTargetController::instance = nullptr;
}
void BM_HorseRidingHudFrame(benchmark::State& state) { ridingHud(state, true); }
void BM_HorseRidingHudFrameBaseline(benchmark::State& state) { ridingHud(state, false); }
BENCHMARK(BM_HorseRidingHudFrame);
BENCHMARK(BM_HorseRidingHudFrameBaseline);

// Ten animals in one frame: one ridden by the stick, nine led by their AI after a moving target.
// The baseline has the same objects with the animals switched off.
void tenAnimals(benchmark::State& state, bool on) {
    ot::Engine engine;
    ot::GameObject& goal = engine.createObject("Goal");
    ot::GameObject& rider = engine.createObject("Rider");
    for (int i = 0; i < 10; ++i) {
        ot::GameObject& horse = engine.createObject("Horse" + std::to_string(i));
        // Lined up four units apart, from x = 0 to x = 36.
        horse.transform().setPosition({static_cast<float>(i) * 4.0f, 0.0f, -20.0f});
        auto& animal = horse.addComponent<ot::AnimalController>();
        auto& ai = engine.createObject("AI", &horse).addComponent<ot::AnimalAIControl>();
        ai.stoppingDistance = 0.5f;
        // The first animal gets a rider and no target; the other nine get a target and no rider.
        if (i == 0) {
            animal.setRider(&rider);
        } else {
            ai.setTarget(&goal);
        }
        animal.setEnabled(on);
        ai.setEnabled(on);
    }
    ot::VirtualInput& input = ot::VirtualInput::of(engine);
    // The stick is set once and held, forward with a slight turn, so the ridden animal has the
    // same input every frame.
    input.setAxis(ot::VirtualInput::kVertical, 1.0f);
    input.setAxis(ot::VirtualInput::kHorizontal, 0.3f);
    int frame = 0;
    for (auto _ : state) {
        // The goal circles at radius 30 by 0.01 radians a frame, which is 0.3 units a frame and a
        // full round in about 628 frames.
        const float t = static_cast<float>(frame++) * 0.01f;
        goal.transform().setPosition({std::cos(t) * 30.0f, 0.0f, std::sin(t) * 30.0f});
        engine.step(kFrame);
    }
}
void BM_TenAnimalsFrame(benchmark::State& state) { tenAnimals(state, true); }
void BM_TenAnimalsFrameBaseline(benchmark::State& state) { tenAnimals(state, false); }
BENCHMARK(BM_TenAnimalsFrame);
BENCHMARK(BM_TenAnimalsFrameBaseline);

// The town's frame while the player rides in circles with the sprint on and off; compare with
// BM_OpenWorldFrame, the town standing on foot, in the same run.
void BM_OpenWorldFrameRiding(benchmark::State& state) {
    ot::Engine engine;
    bench::enterOpenWorld(engine);
    PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get();
    GameController* hub = GameController::instance.get();
    // Checked before anything is dereferenced; returning here leaves the benchmark marked as
    // skipped with an error instead of timing a town without a ride.
    if (!bridge || !hub || !hub->Player || !hub->Horse) {
        state.SkipWithError("the town has no horse to ride");
        return;
    }
    // The order matters: the player is moved to the horse, the bridge then swaps in the rider, and
    // only then can the rider's seat be fetched and mounted.
    hub->Player->transform().setPosition(hub->Horse->transform().position());
    bridge->setHorseRiderToWayfootPos();
    ot::GameObject* rider = bridge->horseRider().get();
    if (auto* seat = rider ? rider->getComponent<ot::Rider>() : nullptr) seat->mount();
    ot::VirtualInput& input = ot::VirtualInput::of(engine);
    input.setAxis(ot::VirtualInput::kVertical, 1.0f);
    input.setAxis(ot::VirtualInput::kHorizontal, 0.2f);
    PlayerHorseStaminaController* stamina = PlayerHorseStaminaController::instance.get();
    int frame = 0;
    for (auto _ : state) {
        // Asks for a sprint at frames 0, 600, 1200 and so on, every ten seconds of game time;
        // without a stamina controller the ride simply goes on with no sprint.
        if (stamina && frame++ % 600 == 0) stamina->startSprint();
        engine.step(kFrame);
    }
}
BENCHMARK(BM_OpenWorldFrameRiding);

}  // namespace
