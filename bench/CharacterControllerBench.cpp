#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/StreetArena.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/EnemyMeleeAI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A fighter built as the town builds it, walking or punching in a square with 20 street enemies:
// four within reach in front, the rest in a ring, and houses beyond them under the ground ray's
// tree. `controllerOn` false is the baseline: the same world with the controller switched off.
struct CharacterArena {
    ot::Engine engine;
    ot::GameObject* fighter = nullptr;
    ot::Animator* animator = nullptr;

    explicit CharacterArena(bool controllerOn) {
        fighter = &ot::ControllableCharacter::build(engine, "Fighter");
        animator = fighter->getComponent<ot::Animator>();
        fighter->getComponent<ot::CharacterController>()->setEnabled(controllerOn);
        for (int i = 0; i < 20; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 16.0f;
            const ot::Vector3 at = i < 4 ? ot::Vector3{-0.6f + 0.4f * static_cast<float>(i), 0.0f, 1.0f}
                                         : ot::Vector3{std::cos(angle) * 6.0f, 0.0f, std::sin(angle) * 6.0f};
            ot::GameObject& enemy = engine.createObject("StreetEnemy" + std::to_string(i));
            enemy.transform().setPosition(at);
            enemy.addComponent<ot::Rigidbody>().isKinematic = true;
            enemy.addComponent<ot::CapsuleCollider>().center = {0.0f, 0.9f, 0.0f};
            auto& ai = enemy.addComponent<ot::EnemyMeleeAI>();
            ai.maxHealth = 1e9f;  // nobody dies while it is measured
            ai.attackDamage = 0.0f;
        }
        bench::houseRing(engine);
        for (int i = 0; i < 10; ++i) engine.step(kFrame);
    }
};

// The frame of a fighter walking in circles: stick, camera-free heading, the ground ray.
void walking(benchmark::State& state, bool controllerOn) {
    CharacterArena arena(controllerOn);
    bench::walkInCircles(state, arena.engine, kFrame);
}
void BM_CharacterWalkFrame20Enemies(benchmark::State& state) { walking(state, true); }
void BM_CharacterWalkFrameBaseline(benchmark::State& state) { walking(state, false); }
BENCHMARK(BM_CharacterWalkFrame20Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterWalkFrameBaseline)->Unit(benchmark::kMicrosecond);

// Frames of a held punch: an attack every half second, each landing on the four in reach.
void punching(benchmark::State& state, bool controllerOn) {
    CharacterArena arena(controllerOn);
    for (auto _ : state) {
        arena.animator->setBool(ot::CharacterController::kWeakAttack, true);
        arena.engine.step(kFrame);
    }
}
void BM_CharacterHeldPunchFrame20Enemies(benchmark::State& state) { punching(state, true); }
void BM_CharacterHeldPunchFrameBaseline(benchmark::State& state) { punching(state, false); }
BENCHMARK(BM_CharacterHeldPunchFrame20Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterHeldPunchFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
