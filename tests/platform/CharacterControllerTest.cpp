/*
 * Exercises a character's health without running frames: each call to set, damage, revive or
 * change the maximum takes effect at once. Health is held between 0 and the maximum, and reaching
 * 0 fires the death event once until the character is revived. That event has two kinds of
 * receivers, the wired scene probe and listeners added in code, and the tests watch both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/character/CharacterController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CharacterControllerTest : public EngineFixture {
protected:
    CharacterControllerTest() {
        character.onDead.wire(scene, "takeObject");
        trace.clear();
    }

    Probe& scene = probeObject("SceneReaction");
    GameObject& player = engine.createObject("Player");
    CharacterController& character = player.addComponent<CharacterController>();
};

TEST_F(CharacterControllerTest, StartsFullAndStaysInsideItsRange) {
    EXPECT_EQ(character.currentHealth(), CharacterController::kDefaultMaxHealth);
    struct Case {
        float set;
        float read;
    };
    // The same character goes through all cases: 250 is cut to the maximum of 100, -5 is raised to
    // 0, and the last case fills it again from 0.
    for (const Case c : {Case{40.0f, 40.0f}, Case{250.0f, 100.0f}, Case{-5.0f, 0.0f}, Case{100.0f, 100.0f}}) {
        character.setHealth(c.set);
        EXPECT_EQ(character.currentHealth(), c.read) << c.set;
    }
}

TEST_F(CharacterControllerTest, DeathFiresOnceWithTheDeadObject) {
    int heard = 0;
    character.onDead.addListener([&](const Value& v) {
        ++heard;
        const auto* who = std::get_if<Ref<GameObject>>(&v);
        EXPECT_TRUE(who && who->get() == &player);
    });
    // The first hit leaves 40, the second ends at 0 rather than -20 and fires the event. Further
    // damage or setting 0 again finds the character already dead.
    character.takeDamage(60.0f);
    character.takeDamage(60.0f);
    character.takeDamage(10.0f);
    character.setHealth(0.0f);
    EXPECT_TRUE(character.isDead());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(trace.joined(), "SceneReaction:object=Player");
}

TEST_F(CharacterControllerTest, ReviveBringsItBackForTheNextDeath) {
    int deaths = 0;
    character.onDead.addListener([&] { ++deaths; });
    character.setHealth(0.0f);
    // Reviving clears the dead state as well as filling the health, which is what lets the next
    // death fire again.
    character.resetHealth();
    EXPECT_FALSE(character.isDead());
    EXPECT_EQ(character.currentHealth(), 100.0f);
    character.takeDamage(100.0f);
    EXPECT_EQ(deaths, 2);
}

TEST_F(CharacterControllerTest, RemovingListenersLeavesTheSceneWiring) {
    int oldHandler = 0;
    int newHandler = 0;
    character.onDead.addListener([&] { ++oldHandler; });
    // Listeners added in code are dropped here, while the wired probe still hears the death.
    character.onDead.removeAllListeners();
    character.onDead.addListener([&] { ++newHandler; });
    character.setHealth(0.0f);
    EXPECT_EQ(oldHandler, 0);
    EXPECT_EQ(newHandler, 1);
    EXPECT_EQ(trace.joined(), "SceneReaction:object=Player");
}

TEST_F(CharacterControllerTest, DamageIsReportedOnlyWhileAlive) {
    character.onReceiveDamage.wire(scene, "takeFloat");
    character.takeDamage(30.0f);
    // 70 minus 80 ends at 0, so this is the last damage reported; the trace is emptied before the
    // hit on the dead character.
    character.takeDamage(80.0f);
    trace.clear();
    character.takeDamage(5.0f);
    EXPECT_EQ(trace.joined(), "");
    EXPECT_EQ(character.currentHealth(), 0.0f);
}

TEST_F(CharacterControllerTest, BadValuesAreRefusedAndLogged) {
    character.setHealth(70.0f);
    character.setHealth(std::nanf(""));
    character.takeDamage(-10.0f);
    character.takeDamage(std::nanf(""));
    character.setMaxHealth(0.0f);
    character.setMaxHealth(-3.0f);
    EXPECT_EQ(character.currentHealth(), 70.0f);
    EXPECT_EQ(character.maxHealth(), 100.0f);
    EXPECT_FALSE(character.isDead());
    // One message for each refused call: NaN health, negative damage, NaN damage and the two
    // maxima that are not above 0. NaN fails every ordering comparison, so a plain range check
    // would not catch it.
    EXPECT_EQ(Log::count("CharacterController on Player"), 5u);
}

TEST_F(CharacterControllerTest, LowerMaximumCarriesTheHealthDown) {
    character.setMaxHealth(50.0f);
    EXPECT_EQ(character.currentHealth(), 50.0f);
    character.resetHealth();
    EXPECT_EQ(character.currentHealth(), 50.0f);
    // Raising the maximum does not heal; health stays at 50 of 200.
    character.setMaxHealth(200.0f);
    EXPECT_EQ(character.currentHealth(), 50.0f);
}

}  // namespace
}  // namespace ot::test
