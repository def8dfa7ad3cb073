/*
 * Plays melee attacks on the animator's attack layer and checks which state runs, who is hit and
 * what damage arrives. A request is a boolean on the animator: the controller takes it when the
 * layer is at rest or an attack ends, picks a state from style and set number, and clears the
 * boolean. Partway through that state the blow lands once, reporting each target through the hit
 * event, which the fixture collects as names. Frames must run between request and check, since
 * nothing happens inside the setter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/EnemyMeleeAI.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using CC = CharacterController;

class CharacterMeleeTest : public EngineFixture {
protected:
    CharacterMeleeTest() {
        // The event hands over a reference to the object hit; its name is copied out at once, so
        // the list does not depend on the object living on.
        character.onMeleeHit.addListener([this](const Value& v) {
            if (const auto* who = std::get_if<Ref<GameObject>>(&v)) hits.push_back((*who)->name());
        });
        frames(1);
    }

    AnimatorStateInfo layer8() const { return animator.getCurrentStateInfo(CC::kAttackLayer); }
    // The capsule is 1.8 m high around a centre at 0.9 m, so the given position is where the feet
    // stand. The side facing the player is 0.4 m nearer than that position.
    GameObject& standIn(const std::string& name, const Vector3& at) {
        GameObject& enemy = engine.createObject(name);
        enemy.addComponent<Rigidbody>();
        enemy.addComponent<EnemyMeleeAI>();
        auto& capsule = enemy.addComponent<CapsuleCollider>();
        capsule.center = {0.0f, 0.9f, 0.0f};
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        enemy.transform().setPosition(at);
        return enemy;
    }
    // Steps until the attack layer is back at rest, at most two seconds.
    void untilRest() {
        for (int i = 0; i < 120 && !layer8().isName(CC::kAttackIdleState); ++i) frames(1);
    }

    GameObject& player = ControllableCharacter::build(engine, "Player");
    CharacterController& character = *player.getComponent<CharacterController>();
    Animator& animator = *player.getComponent<Animator>();
    std::vector<std::string> hits;
};

TEST_F(CharacterMeleeTest, EachRequestPlaysTheStateItsAttackSetPicks) {
    struct Case {
        const char* what;
        CC::MeleeStyle style;
        const char* request;
        int set;
        const char* state;
    };
    const Case cases[] = {
        {"weak unarmed", CC::MeleeStyle::Unarmed, CC::kWeakAttack, 1, "Punch1"},
        {"strong unarmed", CC::MeleeStyle::Unarmed, CC::kStrongAttack, 2, "Kick2"},
        {"weak katana", CC::MeleeStyle::Katana, CC::kWeakAttack, 2, "Katana2"},
        {"weak sword", CC::MeleeStyle::Sword, CC::kWeakAttack, 0, "Sword0"},
        {"strong with a sword is a kick", CC::MeleeStyle::Sword, CC::kStrongAttack, 1, "Kick1"},
        {"a set beyond the states falls back to the first", CC::MeleeStyle::Unarmed, CC::kWeakAttack, 7, "Punch0"},
    };
    for (const Case& c : cases) {
        character.meleeStyle = c.style;
        // All four set numbers get the same value, so style and request alone decide which of them
        // counts. Set 7 has no state of its own and plays number 0.
        for (const char* set : {CC::kPunchNumber, CC::kKickNumber, CC::kKatanaNumber, CC::kSwordNumber}) {
            animator.setInteger(set, c.set);
        }
        animator.setBool(c.request, true);
        frames(1);
        EXPECT_EQ(layer8().name, c.state) << c.what;
        EXPECT_EQ(layer8().tag, CC::kPunchTag) << c.what;
        EXPECT_FALSE(animator.getBool(c.request)) << c.what << ": the request is taken";
        // The next case needs a layer at rest, because a request made during an attack would wait.
        untilRest();
        EXPECT_TRUE(layer8().isName(CC::kAttackIdleState)) << c.what;
    }
}

TEST_F(CharacterMeleeTest, ARequestDuringAnAttackWaitsForItsEnd) {
    animator.setBool(CC::kWeakAttack, true);
    frames(1);
    animator.setBool(CC::kStrongAttack, true);
    // Eleven frames in, about 0.18 s, the punch is still running and the kick's request stays set.
    // After 41 frames, about 0.68 s, the punch is over and the kick has taken its request.
    frames(10);
    EXPECT_TRUE(layer8().isName("Punch0"));
    EXPECT_TRUE(animator.getBool(CC::kStrongAttack));
    frames(30);  // the punch lasts 0.5 s: the kick follows on at once
    EXPECT_TRUE(layer8().isName("Kick0"));
    EXPECT_FALSE(animator.getBool(CC::kStrongAttack));
}

TEST_F(CharacterMeleeTest, ALungePlayedByNameHoldsRequestsBackToo) {
    // Started by name without any request, and tagged differently from a punch, yet it holds the
    // weak attack back until it has finished.
    animator.play("Near2", CC::kAttackLayer);
    animator.setBool(CC::kWeakAttack, true);
    frames(20);
    EXPECT_TRUE(layer8().isName("Near2"));
    EXPECT_TRUE(layer8().isTag(CC::kFastMoveTag));
    frames(40);
    EXPECT_TRUE(layer8().isName("Punch0"));
}

TEST_F(CharacterMeleeTest, AnAttackReachesWhatStandsInFrontWithinReachOnceAtItsHitPoint) {
    standIn("Near", {0.0f, 0.0f, 1.0f});
    // Its centre is about 1.82 m away, its near side about 1.42 m. The near side of the one called
    // Far is at 2.1 m, which is out of reach.
    standIn("Aside", {0.3f, 0.0f, 1.8f});  // only its near side within reach
    standIn("Far", {0.0f, 0.0f, 2.5f});
    standIn("Behind", {0.0f, 0.0f, -1.0f});
    GameObject& weapon = engine.createObject("Fist", &player);  // the character's own parts are never hit
    weapon.addComponent<SphereCollider>().radius = 0.3f;
    weapon.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    frames(1);

    animator.setBool(CC::kWeakAttack, true);
    // The hit point is a fraction of the state's length, so this is the landing time in seconds.
    // The checks at 0.05 s on either side also cover the frame in which the request is taken.
    const float hitAt = character.meleeHitPoint * ControllableCharacter::kPunchLength;
    seconds(hitAt - 0.05);
    EXPECT_TRUE(hits.empty());
    seconds(0.1);
    EXPECT_EQ(hits, (std::vector<std::string>{"Near", "Aside"}));
    ASSERT_EQ(character.lastMeleeTargets().size(), 2u);
    EXPECT_EQ(character.lastMeleeTargets()[0]->name(), "Near");
    untilRest();
    EXPECT_EQ(hits.size(), 2u) << "one landing per attack";

    hits.clear();
    // After half a turn the three that stood ahead are at its back, and the kick reaches just the
    // one at z = -1.
    character.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // turned round, it reaches the one behind
    animator.setBool(CC::kStrongAttack, true);
    frames(1);
    untilRest();
    EXPECT_EQ(hits, (std::vector<std::string>{"Behind"}));
}

TEST_F(CharacterMeleeTest, ItDamagesLivingEnemiesWithARecordFromTheCharacterAndNothingElse) {
    EnemyMeleeAI& enemy = *standIn("Enemy", {0.0f, 0.0f, 1.0f}).getComponent<EnemyMeleeAI>();
    EnemyMeleeAI& fallen = *standIn("Fallen", {0.4f, 0.0f, 0.8f}).getComponent<EnemyMeleeAI>();
    GameObject& wall = engine.createObject("Wall");
    wall.addComponent<BoxCollider>().size = {4.0f, 3.0f, 0.2f};
    // The wall's near face is at z = 1.3, closer than targets hit elsewhere, but it carries no
    // enemy component.
    wall.transform().setPosition({0.0f, 1.5f, 1.4f});
    // This kills it before the first blow. Its capsule still stands in front, so its absence from
    // the hits comes from being dead.
    fallen.takeDamageAmount(1000.0f);
    frames(1);
    struct Case {
        const char* request;
        float damage;
        bool hard;
        int recoil;
    };
    // A running expectation: the weak blow is taken off first and the strong one from what is
    // left.
    float health = enemy.health();
    for (const Case c : {Case{CC::kWeakAttack, character.meleeDamage, false, 0},
                         Case{CC::kStrongAttack, character.strongMeleeDamage, true, 1}}) {
        hits.clear();
        animator.setBool(c.request, true);
        frames(1);
        untilRest();
        EXPECT_EQ(hits, (std::vector<std::string>{"Enemy"})) << c.request;
        health -= c.damage;
        EXPECT_FLOAT_EQ(enemy.health(), health) << c.request;
        // The record tells the two attacks apart: the weak one is no hard hit and has recoil 0,
        // the strong one is hard with recoil 1.
        const DamageRecord& record = enemy.lastDamage();
        EXPECT_EQ(record.sender.get(), &player) << c.request;
        EXPECT_EQ(record.hardHit, c.hard) << c.request;
        EXPECT_EQ(record.recoilId, c.recoil) << c.request;
    }
}

TEST_F(CharacterMeleeTest, TheSameStatePlayedAgainLandsAgain) {
    standIn("Enemy", {0.0f, 0.0f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        animator.setBool(CC::kWeakAttack, true);
        frames(1);
        while (layer8().isName("Punch0")) {
            // Renewed every frame, the request makes one punch follow another without a rest
            // between them. The state's name never changes, so a landing has to be counted for
            // each playing, not for each change of state.
            animator.setBool(CC::kWeakAttack, true);  // held: the next punch follows straight on
            frames(1);
            // Leaving at the third landing keeps the total at 3. The few frames the outer loop
            // still runs are too short for a fourth.
            if (hits.size() == 3u) break;
        }
    }
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(CharacterMeleeTest, WithoutTheAttackLayerOrWhileDeadNothingHappens) {
    animator.setBool(CC::kWeakAttack, true);
    // The request is already set when the character dies and no frame has run yet, so it is
    // refused at the moment it would be taken.
    character.takeDamage(1000.0f);
    frames(5);
    EXPECT_TRUE(layer8().isName(CC::kAttackIdleState));

    GameObject& plain = engine.createObject("Plain");
    Animator& small = plain.addComponent<Animator>();
    // This animator knows the request but has no attack layer. The controller leaves the boolean
    // set instead of clearing it.
    small.addBool(CC::kWeakAttack);
    plain.addComponent<CharacterController>();
    small.setBool(CC::kWeakAttack, true);
    frames(5);
    EXPECT_TRUE(small.getBool(CC::kWeakAttack)) << "left for whoever reads it";
}

TEST_F(CharacterMeleeTest, AReachThatIsNoDistanceReachesNobodyAndSaysSoOnce) {
    standIn("Enemy", {0.0f, 0.0f, 1.0f});
    // The attack still plays each time and comes to rest, but hits nobody. NaN belongs in the list
    // because it is neither above nor below 0. Three bad attacks share one message.
    for (const float reach : {0.0f, -1.0f, std::nanf("")}) {
        character.meleeReach = reach;
        animator.setBool(CC::kWeakAttack, true);
        frames(1);
        untilRest();
    }
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Log::count("CharacterController: melee reach must be above 0"), 1u);
}

TEST_F(CharacterMeleeTest, AMissingAttackStateIsLoggedAndSkipped) {
    GameObject& odd = engine.createObject("Odd");
    Animator& anim = odd.addComponent<Animator>();
    while (anim.layerCount() <= CC::kAttackLayer) anim.addLayer("L" + std::to_string(anim.layerCount()));
    anim.addBool(CC::kWeakAttack);
    AnimatorState rest;
    rest.name = CC::kAttackIdleState;
    // The attack layer gets its resting state and no others, so the pick of Punch0 finds nothing
    // to play. The layer stays at rest, and three frames produce one message.
    anim.addState(rest, CC::kAttackLayer);
    odd.addComponent<CharacterController>();
    anim.setBool(CC::kWeakAttack, true);
    frames(3);
    EXPECT_EQ(Log::count("no attack state Punch0 on layer 8"), 1u);
    EXPECT_TRUE(anim.getCurrentStateInfo(CC::kAttackLayer).isName(CC::kAttackIdleState));
}

}  // namespace
}  // namespace ot::test
