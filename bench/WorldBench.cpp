#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/fight/SimpleCollision.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/world/giveItemOnDead.h"
#include "game/gameplay/world/pickAblesForPlayer.h"
#include "platform/character/CharacterController.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/fx/HudMarker.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A hub with its player at the origin, three stars, the skill bar and the controls; the level
// controller's object is on, so a wanted star brings no police.
struct WorldArena {
    ot::Engine engine;
    GameController* hub = nullptr;

    WorldArena() {
        ot::GameObject& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hub->AllPlayers = {[](ot::Engine& e) -> ot::GameObject& {
            ot::GameObject& p = e.createObject("Player");
            p.setTag("Player");
            p.addComponent<ot::CapsuleCollider>();
            p.addComponent<ot::CharacterController>();
            p.addComponent<MyTargetController>();
            return p;
        }};
        for (int i = 0; i < 3; ++i) hub->starsList.emplace_back(&engine.createObject("Star"));
        hub->skillLevelSlider = &engine.createObject("SkillBar").addComponent<ot::Slider>();
        hub->AllEnemies = {[](ot::Engine& e) -> ot::GameObject& { return e.createObject("Spawned"); }};
        hubObject.setActive(true);
        engine.createObject("UIManager").addComponent<UIManager>();
        ot::GameObject& effects = engine.createObject("Feedbacks");
        effects.setActive(false);
        auto& manager = effects.addComponent<MMAllFeedBacksManager>();
        manager.sloMoEffect = &engine.createObject("SloMo", &effects).addComponent<ot::FeedbackPlayer>();
        effects.setActive(true);
        engine.createObject("LevelsControllerOpenWorld").addComponent<LevelsControllerOpenWorld>();
        for (int i = 0; i < 3; ++i) engine.step(kFrame);
    }
};

// The spawner's list of 100 entries, 95 of them destroyed: one call prunes them and stops at the
// cap of 5 living. The baseline refills the list alone.
void BM_CreateEnemyPrunes100(benchmark::State& state) {
    WorldArena arena;
    std::vector<ot::Ref<ot::GameObject>> full;
    for (int i = 0; i < 5; ++i) full.emplace_back(&arena.engine.createObject("Living"));
    std::vector<ot::GameObject*> dead;
    for (int i = 0; i < 95; ++i) dead.push_back(&arena.engine.createObject("Gone"));
    for (ot::GameObject* o : dead) full.emplace_back(o);
    for (ot::GameObject* o : dead) arena.engine.destroy(o);
    arena.engine.step(kFrame);
    GameController& hub = *arena.hub;
    bench::sideBySide(
        state,
        [&] {
            hub.enemiesList = full;
            hub.createEnemy();
            benchmark::DoNotOptimize(hub.enemiesList.size());
        },
        [&] {
            hub.enemiesList = full;
            benchmark::DoNotOptimize(hub.enemiesList.size());
        });
}
BENCHMARK(BM_CreateEnemyPrunes100)->Unit(benchmark::kMicrosecond);

// One death outcome on a character with every part: reports, skill progress, the body switched
// off, the slow motion, the drop roll, a wanted star at the maximum and the removal scheduled. The
// same character is brought back each time (flag, tag, collider, agent, marker) and a frame runs
// after it, as in play; the baseline brings it back and runs the frame alone.
void BM_DeathOutcome(benchmark::State& state) {
    WorldArena arena;
    ot::Engine& engine = arena.engine;
    ot::GameObject& o = engine.createObject("Victim");
    o.transform().setPosition({20.0f, 0.0f, 0.0f});
    auto& collider = o.addComponent<ot::CapsuleCollider>();
    auto& agent = o.addComponent<ot::NavigationAgent>();
    ot::GameObject& marker = engine.createObject("Marker", &o);
    marker.addComponent<ot::HudMarker>();
    ot::GameObject& body = engine.createObject("Ragdoll", &o);
    o.addComponent<SimpleCollision>().rigidBodyRagDoll = &body.addComponent<ot::Rigidbody>();
    auto& outcome = o.addComponent<giveItemOnDead>();
    outcome.itemsList = {[](ot::Engine& e) -> ot::GameObject& { return e.createObject("Drop"); }};
    arena.hub->starNo = 3;
    ot::Slider& bar = *arena.hub->skillLevelSlider;
    engine.step(kFrame);
    const std::size_t linesBefore = ot::Log::size();
    auto revive = [&] {
        outcome.called = false;
        o.setTag("Enemy");
        collider.setEnabled(true);
        agent.setEnabled(true);
        marker.setActive(true);
        // Below the first skill, which nothing here unlocks.
        engine.tweens().kill(bar);
        bar.setValue(0.0f);
    };
    bench::sideBySide(
        state,
        [&] {
            revive();
            outcome.giveItemNow();
            engine.step(kFrame);
        },
        [&] {
            revive();
            engine.step(kFrame);
        });
    state.counters["log_lines"] = static_cast<double>(ot::Log::size() - linesBefore);
}
BENCHMARK(BM_DeathOutcome)->Unit(benchmark::kMicrosecond);

// A town frame with 50 pickups lying out of the player's reach, against the same frame without them.
struct PickupArena : WorldArena {
    explicit PickupArena(int pickups) {
        for (int i = 0; i < pickups; ++i) {
            ot::GameObject& p = engine.createObject("Pickup" + std::to_string(i));
            p.transform().setPosition(
                {10.0f + 3.0f * static_cast<float>(i % 10), 0.0f, 3.0f * static_cast<float>(i / 10)});
            p.addComponent<ot::SphereCollider>().isTrigger = true;
            p.addComponent<pickAblesForPlayer>().ItemToGive = i % 2 == 0 ? Item::Health : Item::Cash;
        }
        for (int i = 0; i < 3; ++i) engine.step(kFrame);
    }
};

void BM_FrameWith50IdlePickups(benchmark::State& state) {
    PickupArena ours(50);
    PickupArena baseline(0);
    bench::sideBySide(
        state, [&] { ours.engine.step(kFrame); }, [&] { baseline.engine.step(kFrame); });
}
BENCHMARK(BM_FrameWith50IdlePickups)->Unit(benchmark::kMicrosecond);

}  // namespace
