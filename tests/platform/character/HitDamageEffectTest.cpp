/*
 * Checks the component that spawns an effect whenever the character on its object is hit. Each hit
 * picks a template by damage type, or the default one, places the new object, and then fires the
 * after-effect event whether or not anything was spawned. The templates here note their names in a
 * list, so a test can tell which one ran and how often.
 */
#include "platform/character/HitDamageEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class HitDamageEffectTest : public EngineFixture {
protected:
    HitDamageEffectTest() {
        // Away from the origin, so an effect left at a default position would be noticed.
        enemy.transform().setPosition({2, 0, 3});
        spawner.effects = {{"Fire", effect("FireHit")}, {"Blade", effect("BladeHit")}};
        spawner.defaultEffect = effect("PlainHit");
        spawner.effectSeconds = 1.0f;
        spawner.onAfterEffect.wire(scene, "tick");
    }

    // Returns a function that creates a new object on each call. The name is copied into it
    // because the parameter is gone by then; the fixture is held by pointer, so the template must
    // not outlive it.
    Template effect(std::string name) {
        return [this, name](Engine& e) -> GameObject& {
            made.push_back(name);
            return e.createObject(name);
        };
    }

    std::vector<std::string> made;
    Probe& scene = probeObject("Shake");
    GameObject& enemy = engine.createObject("Thug");
    EnemyMeleeAI& ai = enemy.addComponent<EnemyMeleeAI>();
    // Added after the AI, because the component looks for a character on its own object as it is
    // added and logs a message if there is none.
    HitDamageEffect& spawner = enemy.addComponent<HitDamageEffect>();
};

TEST_F(HitDamageEffectTest, PicksTheEffectByDamageTypeAndShakesAfterEveryHit) {
    struct Case {
        const char* type;
        const char* effect;
    };
    // An empty type and one missing from the list both fall back to the default. Four hits of 1
    // leave the enemy alive, so each of them counts.
    for (const Case c :
         {Case{"Fire", "FireHit"}, Case{"Blade", "BladeHit"}, Case{"", "PlainHit"}, Case{"Ice", "PlainHit"}}) {
        made.clear();
        DamageRecord r;
        r.damage = 1.0f;
        r.damageType = c.type;
        ai.takeDamage(r);
        ASSERT_EQ(made.size(), 1u) << c.type;
        EXPECT_EQ(made[0], c.effect);
    }
    EXPECT_EQ(scene.ticks, 4);
}

TEST_F(HitDamageEffectTest, TheEffectAppearsWhereTheHitLandedAndGoesAfterItsSeconds) {
    DamageRecord r;
    r.damage = 1.0f;
    ai.takeDamage(r);
    GameObject* plain = engine.findActive("PlainHit");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(Vector3::approximately(plain->transform().position(), {2, 1, 3}));  // raised by heightOffset
    // A given hit position is used as it is: the height offset applies only when the enemy's own
    // position stands in for it.
    r.hitPosition = Vector3{5, 5, 5};
    ai.takeDamage(r);
    EXPECT_TRUE(Vector3::approximately(engine.findActive("PlainHit")->transform().position(), {5, 5, 5}));
    seconds(1.1);
    EXPECT_EQ(engine.findActive("PlainHit"), nullptr);
}

TEST_F(HitDamageEffectTest, WithNoEffectFoundTheAfterEffectStillRuns) {
    // "Ice" is not in the list either, so with the default gone there is no template left to run.
    spawner.defaultEffect = nullptr;
    DamageRecord r;
    r.damage = 1.0f;
    r.damageType = "Ice";
    ai.takeDamage(r);
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(spawner.effectCount(), 0);
    EXPECT_EQ(scene.ticks, 1);
}

TEST_F(HitDamageEffectTest, ListensToACharacterControllerToo) {
    GameObject& player = engine.createObject("Player");
    CharacterController& character = player.addComponent<CharacterController>();
    // No typed effects are set here, and damage given as a plain number still leads to the default
    // one.
    HitDamageEffect& own = player.addComponent<HitDamageEffect>();
    own.defaultEffect = effect("PlayerHit");
    character.takeDamage(5.0f);
    EXPECT_EQ(made, std::vector<std::string>{"PlayerHit"});
    EXPECT_EQ(own.hitCount(), 1);

    engine.createObject("Bare").addComponent<HitDamageEffect>();
    EXPECT_TRUE(Log::contains("no character on Bare"));
}

}  // namespace
}  // namespace ot::test
