/*
 * Drives one melee enemy through its states: idle, chasing, attacking, recoiling and dead. Damage
 * goes in through takeDamage, which changes health, state and animator at once, while chasing,
 * striking and searching for a target need frames to pass. The player stands 8 m away as the
 * target, and a probe records the damage and death events in order.
 */
#include "platform/character/EnemyMeleeAI.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "platform/character/CharacterController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class EnemyMeleeAITest : public EngineFixture {
protected:
    EnemyMeleeAITest() {
        enemyObject.transform().setPosition({0, 0, 0});
        ai.onDead.wire(scene, "takeObject");
        ai.onReceiveDamage.wire(scene, "takeFloat");
        player.setTag("Player");
        player.transform().setPosition({0, 0, 8});
        trace.clear();
    }

    Probe& scene = probeObject("SceneReaction");
    GameObject& enemyObject = engine.createObject("Thug");
    NavigationAgent& agent = enemyObject.addComponent<NavigationAgent>();
    Animator& animator = makeAnimator(enemyObject);
    EnemyMeleeAI& ai = enemyObject.addComponent<EnemyMeleeAI>();
    GameObject& player = engine.createObject("Player");
    CharacterController& playerHealth = player.addComponent<CharacterController>();

    // Declares the parameters by name and kind before the AI is added. The tests read some of them
    // back to see what the AI set.
    static Animator& makeAnimator(GameObject& obj) {
        Animator& a = obj.addComponent<Animator>();
        a.addInteger("RecoilID");
        a.addBool("TriggerRecoil");
        a.addTrigger("Attack");
        a.addBool("isDead");
        return a;
    }
    static DamageRecord hit(float damage, GameObject* sender = nullptr) {
        DamageRecord r;
        r.damage = damage;
        r.sender = sender;
        return r;
    }
};

TEST_F(EnemyMeleeAITest, DamageLowersHealthAndTheEmptyingHitKillsOnce) {
    EXPECT_FLOAT_EQ(ai.health(), 100.0f);
    ai.takeDamage(hit(30.0f));
    EXPECT_FLOAT_EQ(ai.health(), 70.0f);
    // 90 against the 70 left stops at zero and not at -20, yet the event still reports the full
    // 90. The third hit changes nothing and sends neither a damage nor a second death event.
    ai.takeDamage(hit(90.0f));
    ai.takeDamage(hit(10.0f));  // dead: taken no more
    EXPECT_FLOAT_EQ(ai.health(), 0.0f);
    EXPECT_TRUE(ai.isDead());
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Dead);
    EXPECT_EQ(trace.joined(),
              "SceneReaction:float=30.000000 SceneReaction:float=90.000000"
              " SceneReaction:object=Thug");
    EXPECT_TRUE(animator.getBool("isDead"));
}

TEST_F(EnemyMeleeAITest, DamageThatIsNotANumberOfZeroOrMoreIsRefused) {
    // NaN is neither below nor above zero and infinity is above it, so a plain test for negative
    // numbers would let both through. Clearing the log each time makes every value earn its own
    // message.
    for (const float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Log::clear();
        ai.takeDamage(hit(bad));
        EXPECT_TRUE(Log::contains("damage must be a number of 0 or more")) << bad;
    }
    EXPECT_FLOAT_EQ(ai.health(), 100.0f);
    EXPECT_EQ(trace.joined(), "");
}

TEST_F(EnemyMeleeAITest, DeathSwitchesTheAgentOffAndTheBrainNeverSwitchesItOnAgain) {
    ai.setCurrentTarget(&player);
    // The agent needs a path first, or its absence after death would prove nothing.
    frames(2);
    EXPECT_TRUE(agent.hasPath());
    ai.takeDamage(hit(100.0f));
    EXPECT_FALSE(agent.enabled());
    EXPECT_FALSE(agent.hasPath());
    const Vector3 where = enemyObject.transform().position();
    // The target is still set and in range, so a brain that went on thinking would start the chase
    // again within these frames.
    frames(30);
    EXPECT_FALSE(agent.enabled());
    EXPECT_TRUE(Vector3::approximately(enemyObject.transform().position(), where));

    // A reset brings it back to full health, the agent left as it is.
    ai.maxHealth = 150.0f;
    // maxHealth was raised just before, so 150 shows that a reset fills up to the present maximum
    // and not to the health it started with.
    ai.resetHealth();
    EXPECT_FALSE(ai.isDead());
    EXPECT_FLOAT_EQ(ai.health(), 150.0f);
    EXPECT_FALSE(agent.enabled());
    EXPECT_FALSE(animator.getBool("isDead"));
}

TEST_F(EnemyMeleeAITest, ChasesItsTargetAndStrikesItInReachAtItsInterval) {
    ai.setCurrentTarget(&player);
    ai.attackRange = 1.2f;
    ai.attackInterval = 2.0f;
    ai.attackDamage = 5.0f;
    // The first frame is enough to start the chase, at walking speed. Calling run then changes the
    // agent's speed during a chase that is already going on.
    frames(1);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Chasing);
    EXPECT_FLOAT_EQ(agent.speed, ai.walkSpeed);
    ai.run();
    seconds(1.0);
    EXPECT_FLOAT_EQ(agent.speed, ai.runSpeed);
    EXPECT_GT(enemyObject.transform().position().z, 3.0f);
    seconds(2.0);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Attacking);
    EXPECT_LE(Vector3::distance(enemyObject.transform().position(), player.transform().position()), 1.2f);
    // The enemy has 6.8 m to cover before it is in reach, so at 3 s there has been time for its
    // first strike but not for a second one 2 s later: 100 - 5 = 95.
    EXPECT_FLOAT_EQ(playerHealth.currentHealth(), 95.0f);  // one strike on arrival
    seconds(4.0);
    // Four more seconds hold two strikes: 95 - 10 = 85.
    EXPECT_FLOAT_EQ(playerHealth.currentHealth(), 85.0f);  // then one every 2 s
    // A dead target is left alone.
    playerHealth.setHealth(0.0f);
    frames(1);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Idle);
    // The player is revived first, so that the idle state checked next comes from the distance and
    // not from a dead target.
    playerHealth.resetHealth();
    // Out of range it stands.
    player.transform().setPosition({0, 0, 100});
    frames(1);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Idle);
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(EnemyMeleeAITest, AHitFromASenderGivesATargetlessEnemyItsTarget) {
    ai.takeDamage(hit(10.0f, &player));
    EXPECT_EQ(ai.currentTarget().get(), &player);
    GameObject& other = engine.createObject("Other");
    // The second sender is kept in the damage record but does not take over as target, so an enemy
    // cannot be drawn away by another hit.
    ai.takeDamage(hit(10.0f, &other));
    EXPECT_EQ(ai.currentTarget().get(), &player);  // keeps the one it has
    EXPECT_EQ(ai.lastDamage().sender.get(), &other);
}

TEST_F(EnemyMeleeAITest, FindsAnObjectOfItsTargetTagWithinChaseRange) {
    ai.targetTag = "Player";
    ai.chaseRange = 5.0f;
    // A full second before each check, so the result does not depend on the frame in which the
    // search runs. At 8 m the player is beyond the range of 5, at 4 m within it.
    seconds(1.0);
    EXPECT_FALSE(ai.currentTarget());  // 8 m away
    player.transform().setPosition({0, 0, 4});
    seconds(1.0);
    EXPECT_EQ(ai.currentTarget().get(), &player);
}

TEST_F(EnemyMeleeAITest, AHardHitRecoilsAndHoldsTheBrainStill) {
    ai.setCurrentTarget(&player);
    // Gets the chase going, so that there is movement for the recoil to stop.
    frames(1);
    DamageRecord hard = hit(10.0f);
    hard.hardHit = true;
    hard.recoilId = 2;
    ai.takeDamage(hard);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Recoiling);
    EXPECT_EQ(animator.getInteger("RecoilID"), 2);
    EXPECT_TRUE(animator.getBool("TriggerRecoil"));
    const Vector3 where = enemyObject.transform().position();
    // Still held at 0.4 s and free again by 0.6 s. The target survives the recoil, so the enemy
    // goes straight back to chasing and the animator flag is cleared.
    seconds(0.4);
    EXPECT_TRUE(Vector3::approximately(enemyObject.transform().position(), where));
    seconds(0.2);
    EXPECT_EQ(ai.state(), EnemyMeleeAI::State::Chasing);
    EXPECT_FALSE(animator.getBool("TriggerRecoil"));
}

}  // namespace
}  // namespace ot::test
