/*
 * Plays sword slash effects by name and by index, then looks at what was spawned and what was
 * logged. The fixture gives a character with a hand a SwordEffects component holding three
 * templates and five records. A good request shows up as a new child of the hand or of the
 * character, and a refused one as a single warning with no new child. The last test leaves that
 * component aside and drives an Animator to see when a state's MySwordSlashParticle has its played
 * flag cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/gameplay/fight/MySwordSlashParticle.h"
#include "game/gameplay/fight/SwordEffects.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A slash template: its own pose and scale, so the placement shows.
Template slash(const std::string& name) {
    return [name](Engine& e) -> GameObject& {
        GameObject& obj = e.createObject(name);
        obj.transform().setLocalPosition({3.0f, 3.0f, 3.0f});
        obj.transform().setLocalEulerAngles({0.0f, 45.0f, 0.0f});
        obj.transform().setLocalScale({2.0f, 2.0f, 2.0f});
        return obj;
    };
}

// The records are picked so that one table serves the good and the bad requests: a repeated name,
// a record without a spawn point, an index past the templates and an index to a template that
// isn't set.
class SwordEffectsTest : public EngineFixture {
protected:
    SwordEffectsTest() {
        character.transform().setPosition({5.0f, 0.0f, 0.0f});
        hand.transform().setLocalPosition({0.5f, 1.2f, 0.0f});
        hand.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        sword.allEffectPrefabs = {slash("SlashA"), slash("SlashB"), Template{}};
        // Each record is a name, a spawn point and an index into the three templates above.
        // "Broken" asks for 3, one past the last valid index 2, while "Empty" asks for 2, which is
        // in range but holds an unset Template.
        sword.effects = {
            {"Swing", &hand, 0}, {"Body", nullptr, 1}, {"Swing", &hand, 1}, {"Broken", &hand, 3}, {"Empty", &hand, 2}};
    }

    std::vector<std::string> childNames(GameObject& parent) const {
        std::vector<std::string> names;
        for (Transform* child : parent.transform().children()) names.push_back(child->gameObject().name());
        return names;
    }

    // Members are initialised in this order, so the character has to come before the hand, which
    // takes it as parent, and before the component added to it.
    GameObject& character = engine.createObject("Player");
    GameObject& hand = engine.createObject("RightHand", &character);
    SwordEffects& sword = character.addComponent<SwordEffects>();
};

TEST_F(SwordEffectsTest, ANamedEffectSitsAtItsSpawnPointsOriginKeepingItsScale) {
    sword.PlayEffectByName("Swing");
    ASSERT_EQ(childNames(hand), std::vector<std::string>{"SlashA"});
    const Transform& spawned = *hand.transform().child(0);
    // The template placed itself at (3, 3, 3) and turned 45 degrees, so a zero position and the
    // hand's forward direction show that both were overwritten, while the scale of 2 was left
    // alone.
    EXPECT_EQ(spawned.localPosition(), Vector3::zero());
    EXPECT_TRUE(Vector3::approximately(spawned.forward(), hand.transform().forward()));
    EXPECT_EQ(spawned.localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Log::size(), 0u);
}

TEST_F(SwordEffectsTest, WithoutASpawnPointTheEffectSitsOnTheCharacter) {
    sword.PlayEffectByName("Body");
    // The hand is the character's first child from the fixture on, so the effect is expected
    // second.
    EXPECT_EQ(childNames(character), (std::vector<std::string>{"RightHand", "SlashB"}));
    EXPECT_TRUE(Vector3::approximately(character.transform().child(1)->position(), {5.0f, 0.0f, 0.0f}));
}

TEST_F(SwordEffectsTest, EachBadRequestLogsOneWarningAndSpawnsNothing) {
    struct Case {
        const char* what;
        void (*request)(SwordEffects&);
        const char* warning;
    };
    const Case cases[] = {
        {"unknown name", [](SwordEffects& s) { s.PlayEffectByName("Lunge"); },
         "SwordEffects: No effect found with name 'Lunge'"},
        {"name in another case", [](SwordEffects& s) { s.PlayEffectByName("swing"); },
         "SwordEffects: No effect found with name 'swing'"},
        {"effect index equal to the templates' count", [](SwordEffects& s) { s.PlayEffectByName("Broken"); },
         "SwordEffects: Invalid effect index for 'Broken'"},
        {"negative effect index",
         [](SwordEffects& s) {
             // Record 0 is the first one named "Swing", the one a lookup by that name finds, so
             // changing it is enough to reach the index check.
             s.effects[0].effectIndex = -1;
             s.PlayEffectByName("Swing");
         },
         "SwordEffects: Invalid effect index for 'Swing'"},
        {"random choice with no templates",
         [](SwordEffects& s) {
             s.useRandomEffectForAll = true;
             s.allEffectPrefabs.clear();
             s.PlayEffectByName("Swing");
         },
         "SwordEffects: No effect prefabs available for random selection."},
        {"template not set", [](SwordEffects& s) { s.PlayEffectByName("Empty"); },
         "SwordEffects: Selected effect prefab is null."},
        {"array index past the end", [](SwordEffects& s) { s.PlayEffectByIndex(5); },
         "SwordEffects: Invalid effect array index 5"},
        {"array index below 0", [](SwordEffects& s) { s.PlayEffectByIndex(-1); },
         "SwordEffects: Invalid effect array index -1"},
    };
    for (const Case& c : cases) {
        // Some requests edit the records, the templates or the random switch. Copies taken here
        // and put back at the end of the pass keep one case from spoiling the next.
        const auto saved = sword.effects;
        const auto savedTemplates = sword.allEffectPrefabs;
        // Clearing first makes the single line expected below belong to this request alone.
        Log::clear();
        c.request(sword);
        const auto lines = Log::lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].level, LogLevel::Warning) << c.what;
        EXPECT_EQ(lines[0].text, c.warning) << c.what;
        EXPECT_EQ(hand.transform().childCount(), 0u) << c.what;
        // The one child left is the hand, so nothing was spawned on the character either.
        EXPECT_EQ(character.transform().childCount(), 1u) << c.what;
        sword.effects = saved;
        sword.allEffectPrefabs = savedTemplates;
        sword.useRandomEffectForAll = false;
    }
}

TEST_F(SwordEffectsTest, RandomChoiceIgnoresTheRecordsIndex) {
    sword.useRandomEffectForAll = true;
    // The scripted draw of 1 picks "SlashB". The index 3 in "Broken" would be refused if it were
    // used, so the empty log shows that it wasn't looked at.
    engine.random().scriptInt(1);
    sword.PlayEffectByName("Broken");
    EXPECT_EQ(childNames(hand), std::vector<std::string>{"SlashB"});
    EXPECT_EQ(Log::size(), 0u);
}

TEST_F(SwordEffectsTest, ByIndexGoesThroughTheNameSoARepeatedNamePlaysTheFirst) {
    // Record 2 is the second "Swing" and points to "SlashB". Playing it looks up its name, which
    // finds record 0, so "SlashA" appears on the hand.
    sword.PlayEffectByIndex(2);
    sword.PlayEffectByIndex(1);
    EXPECT_EQ(childNames(hand), std::vector<std::string>{"SlashA"});
    EXPECT_EQ(childNames(character), (std::vector<std::string>{"RightHand", "SlashB"}));
}

TEST_F(SwordEffectsTest, SlashParticleIsMarkedUnplayedOnEachEntry) {
    auto& animator = character.addComponent<Animator>();
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState slashing;
    slashing.name = "Slash";
    slashing.loop = true;
    animator.addState(idle);
    animator.addState(slashing);
    auto* particle = animator.addBehaviour<MySwordSlashParticle>("Slash");
    ASSERT_NE(particle, nullptr);
    EXPECT_FLOAT_EQ(particle->startTime, 0.2f);
    frames(1);
    // The flag is raised by hand before the state is entered, so finding it false afterwards can
    // only come from the entry.
    particle->isPlayed = true;
    animator.play("Slash");
    frames(1);
    EXPECT_FALSE(particle->isPlayed);
    particle->isPlayed = true;
    // The state loops and isn't entered again during these frames, so the flag has to stay as it
    // was set.
    frames(5);
    EXPECT_TRUE(particle->isPlayed);
}

}  // namespace
}  // namespace ot::test
