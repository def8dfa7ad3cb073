#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/StreetArena.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/VirtualCamera.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A fighter made by the hub as the town makes it, with its lock-on, shooter manager and dash, a
// follow camera with its lens, the action music, 20 street enemies in a ring within lock-on range
// and in sight, and houses beyond them in the sight rays' tree. The fight controller and the dog are
// each there or not, so each measurement has its baseline: the same world without it.
struct FightArena {
    ot::Engine engine;
    ot::GameObject* player = nullptr;

    FightArena(bool fightController, bool dog) {
        ot::GameObject& rig = engine.createObject("MainCamera");
        rig.setTag("MainCamera");
        rig.addComponent<ot::FollowCamera>().targetTag = "Player";
        engine.createObject("TPCVcam", &rig).addComponent<ot::VirtualCamera>();

        ot::GameObject& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        auto& hub = hubObject.addComponent<GameController>();
        hub.bgActionMusic = &engine.createObject("BgActionMusic").addComponent<ot::AudioSource>();
        hub.AllPlayers = {[fightController](ot::Engine& e) -> ot::GameObject& {
            ot::GameObject& p = ot::ControllableCharacter::build(e, "Player");
            p.setTag("Player");
            p.addComponent<ot::ShooterLockOn>().tagsToFind = {"Enemy"};
            p.addComponent<ot::ShooterManager>();
            p.addComponent<ot::GroundDash>();
            if (fightController) p.addComponent<MyTargetController>();
            return p;
        }};
        hubObject.setActive(true);
        player = hub.Player.get();

        if (dog) {
            ot::GameObject& d = engine.createObject("Dog");
            d.setTag("Dog");
            d.addComponent<ot::Animator>().addInteger("Change");
            d.addComponent<ot::BoxCollider>().isTrigger = true;
            d.addComponent<CompanionController>().offset = {1.0f, 0.0f, -1.5f};
        }
        for (int i = 0; i < 20; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 20.0f;
            ot::GameObject& enemy = engine.createObject("StreetEnemy" + std::to_string(i));
            enemy.setTag("Enemy");
            enemy.transform().setPosition(ot::Vector3{std::cos(angle), 0.0f, std::sin(angle)} * 6.0f);
            enemy.addComponent<ot::Rigidbody>().isKinematic = true;
            enemy.addComponent<ot::CapsuleCollider>().center = {0.0f, 0.9f, 0.0f};
            enemy.addComponent<ot::EnemyMeleeAI>().maxHealth = 1e9f;
        }
        bench::houseRing(engine);
        for (int i = 0; i < 30; ++i) engine.step(kFrame);
    }
};

// Standing among the enemies: every frame eases the camera and music toward the fight and reads
// the target, every sixth refreshes the list (20 candidates, a sight ray each).
void standing(benchmark::State& state, bool fightController) {
    FightArena arena(fightController, false);
    for (auto _ : state) arena.engine.step(kFrame);
}
void BM_FightControllerFrame20Enemies(benchmark::State& state) { standing(state, true); }
void BM_FightControllerFrameBaseline(benchmark::State& state) { standing(state, false); }
BENCHMARK(BM_FightControllerFrame20Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightControllerFrameBaseline)->Unit(benchmark::kMicrosecond);

// The player walking in circles with the dog trailing it: its animation table each frame and its
// follow each physics step.
void walkingWithDog(benchmark::State& state, bool dog) {
    FightArena arena(true, dog);
    bench::walkInCircles(state, arena.engine, kFrame);
}
void BM_DogFrameFollowing(benchmark::State& state) { walkingWithDog(state, true); }
void BM_DogFrameBaseline(benchmark::State& state) { walkingWithDog(state, false); }
BENCHMARK(BM_DogFrameFollowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DogFrameBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
