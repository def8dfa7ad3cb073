/*
 * Puts an enemy into a running engine and checks how it answers hits, hard attacks, death and
 * touch. Tests set the shared controls and fight controller first, script the random draws where a
 * knock-back is measured, then cause a hit directly, through the damage event or by placing a
 * collider on the enemy. They step frames or seconds and compare forces, feedback play counts,
 * animator values and health. Much of what is checked is timed, so the exact number of frames or
 * seconds before each check is part of the test.
 */
#include "game/gameplay/fight/SimpleCollision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// An enemy as the street template makes it, the effects and controls it reads, and the player's
// fight controller.
class SimpleCollisionTest : public EngineFixture {
protected:
    // The effects object stays inactive until both feedbacks are assigned, so the manager is never
    // active with those fields null. Effects, controls and player all exist before the enemy is
    // made, and the closing frame means each test body starts with an enemy that has already lived
    // one frame.
    SimpleCollisionTest() {
        GameObject& effects = engine.createObject("Feedbacks");
        effects.setActive(false);
        auto& manager = effects.addComponent<MMAllFeedBacksManager>();
        shake = &feedback("CameraShakeLittle", &effects);
        dashHit = &feedback("Dash", &effects);
        manager.cameraShakeLittle = shake;
        manager.Dash = dashHit;
        effects.setActive(true);
        controls = &engine.createObject("UIManager").addComponent<UIManager>();
        fight = &engine.createObject("Player").addComponent<MyTargetController>();
        fight->gameObject().setTag("Player");
        enemy = &makeEnemy("Thug", {0, 0, 0});
        frames(1);
    }

    FeedbackPlayer& feedback(const std::string& name, GameObject* parent = nullptr) {
        return engine.createObject(name, parent).addComponent<FeedbackPlayer>();
    }

    // Plain pointers into objects the engine created; nothing here deletes them. `ragdoll` is null
    // for an enemy made without one, so check it before use.
    struct Enemy {
        EnemyMeleeAI* ai;
        SimpleCollision* reactions;
        Rigidbody* body;
        Rigidbody* ragdoll;
        NavigationAgent* agent;
        Animator* animator;
        FeedbackPlayer* punchKick;
        FeedbackPlayer* sword;
    };
    // Held through unique_ptr so that an Enemy keeps its address when the vector grows: the
    // fixture's `enemy` pointer and the references from makeEnemy stay valid while a test makes
    // more enemies.
    std::vector<std::unique_ptr<Enemy>> enemies;

    // Builds the whole enemy while its object is inactive and activates it last, so its components
    // first become active with health, ragdoll, feedbacks and the damage event already set. Move
    // the activation earlier and they would start half configured.
    Enemy& makeEnemy(const std::string& name, const Vector3& at, bool withRagdoll = true) {
        auto e = std::make_unique<Enemy>();
        GameObject& obj = engine.createObject(name);
        obj.setActive(false);
        obj.setTag("Enemy");
        obj.transform().setPosition(at);
        obj.transform().setEulerAngles({0, 90, 0});  // facing +x: knocked back toward -x
        e->body = &obj.addComponent<Rigidbody>();
        e->body->useGravity = false;
        obj.addComponent<CapsuleCollider>();
        e->agent = &obj.addComponent<NavigationAgent>();
        e->animator = &obj.addComponent<Animator>();
        // The reaction tests read these parameters back by name, so the spelling here has to match
        // theirs.
        for (const char* p : {"MyHitReaction", "ReactionID", "RecoilID"}) e->animator->addInteger(p);
        for (const char* p : {"TriggerReaction", "TriggerRecoil", "isDead"}) e->animator->addBool(p);
        e->ai = &obj.addComponent<EnemyMeleeAI>();
        // damageTaken() and the reset test count from this same 10000; change them together. It is
        // large enough that the 300-point bites and rams come nowhere near killing the enemy.
        e->ai->maxHealth = 10000.0f;
        e->reactions = &obj.addComponent<SimpleCollision>();
        e->reactions->myAISimple = e->ai;
        e->reactions->enableAgent = true;
        if (withRagdoll) {
            e->ragdoll = &engine.createObject("Ragdoll", &obj).addComponent<Rigidbody>();
            e->ragdoll->isKinematic = true;
            e->reactions->rigidBodyRagDoll = e->ragdoll;
        } else {
            e->ragdoll = nullptr;
        }
        e->punchKick = &feedback("PunchKick", &obj);
        e->sword = &feedback("Sword", &obj);
        e->reactions->punchKickFeedback = e->punchKick;
        e->reactions->swordFeedback = e->sword;
        // The method is bound by its name as text. This link is what lets a test that only calls
        // takeDamageAmount see a knock-back.
        e->ai->onReceiveDamage.wire(*e->reactions, "addForceToOppDirec");
        obj.setActive(true);
        enemies.push_back(std::move(e));
        return *enemies.back();
    }

    // The forces added to `body`, each along x to the nearest newton (the enemy faces +x).
    static std::vector<float> pushesAlongX(const Rigidbody& body) {
        // Turning the enemy by 90 degrees in float arithmetic leaves tiny remainders on the other
        // axes, hence the one-newton tolerance on y and z. Rounding x lets the result be compared
        // exactly with a list such as {-30000, -40000}, which also fixes the order in which the
        // forces were added.
        std::vector<float> out;
        for (const AppliedForce& f : body.addedForces()) {
            EXPECT_NEAR(f.force.y, 0.0f, 1.0f);
            EXPECT_NEAR(f.force.z, 0.0f, 1.0f);
            out.push_back(std::round(f.force.x));
        }
        return out;
    }

    FeedbackPlayer* shake = nullptr;
    FeedbackPlayer* dashHit = nullptr;
    UIManager* controls = nullptr;
    MyTargetController* fight = nullptr;
    Enemy* enemy = nullptr;
};

// ---- knock-back ----

TEST_F(SimpleCollisionTest, KnockBackFollowsTheForceTable) {
    struct Case {
        const char* name;
        bool onVehicle;
        bool ragdoll;
        int action;
        float roll;  // the random draw from 0 to 100
        std::vector<float> pushes;
        int shakes;
        int dashes;
        // Also the expected number of superPunchKickHappened events: the count and the event must
        // agree.
        int superHits;
    };
    // The first push is the scripted 30000 turned backward; a dash or a super hit adds the 40000
    // after it. The rolls 40 and 40.01 pin the limit as inclusive.
    const Case cases[] = {
        {"on a vehicle nothing happens", true, true, 0, 10.0f, {}, 0, 0, 0},
        {"a dash adds 40000 and its effects, never a super hit", false, true, 2, 10.0f, {-30000, -40000}, 1, 1, 0},
        {"a roll of 0.4 is a super hit", false, true, 0, 40.0f, {-30000, -40000}, 1, 0, 1},
        {"just above 0.4 is not", false, true, 1, 40.01f, {-30000}, 0, 0, 0},
        {"a sword hit rolls too", false, true, 3, 0.0f, {-30000, -40000}, 1, 0, 1},
        {"a gun in hand never rolls a super hit", false, true, -1, 0.0f, {-30000}, 0, 0, 0},
        {"without a ragdoll only the effects run", false, false, 0, 40.0f, {}, 1, 0, 1},
    };
    int n = 0;
    // Each case gets its own enemy, 50 units further along z, so forces and super hits start from
    // zero. The shake and dash feedbacks are shared by all cases, which is why their counts are
    // compared with the values taken before the hit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        Enemy& e = makeEnemy("Case" + std::to_string(n), {0, 0, 50.0f * static_cast<float>(n)}, c.ragdoll);
        int superEvents = 0;
        e.reactions->superPunchKickHappened.addListener([&] { ++superEvents; });
        frames(1);
        controls->isOnVehicle = c.onVehicle;
        fight->currentAction = c.action;
        const int shakesBefore = shake->playCount();
        const int dashesBefore = dashHit->playCount();
        // Only the draws the case makes are scripted, so none is left over for the next case.
        if (c.ragdoll && !c.onVehicle) engine.random().scriptInt(30000);
        // A dash makes no roll, so the 10 in its row is never scripted. The gun case does script
        // its 0, showing that even the lowest roll gives no super hit there.
        if (!c.onVehicle && c.action != 2) engine.random().scriptFloat(c.roll);
        e.reactions->addForceToOppDirec();
        e.reactions->addForceToOppDirec();  // a second request within 0.1 s replaces the first
        seconds(0.05);
        if (e.ragdoll) {
            EXPECT_TRUE(e.ragdoll->addedForces().empty());
        }
        // Now 0.15 s after the requests, past the 0.1 s delay. Had both requests been served, the
        // lists would hold twice the pushes and the counts would double.
        seconds(0.1);
        if (e.ragdoll) {
            EXPECT_EQ(pushesAlongX(*e.ragdoll), c.pushes);
        }
        EXPECT_EQ(shake->playCount() - shakesBefore, c.shakes);
        EXPECT_EQ(dashHit->playCount() - dashesBefore, c.dashes);
        EXPECT_EQ(e.reactions->superHits(), c.superHits);
        EXPECT_EQ(superEvents, c.superHits);
    }
}

TEST_F(SimpleCollisionTest, EachDamageKnocksBackThroughTheWiredEvent) {
    fight->currentAction = 1;
    engine.random().scriptInt(25000);
    // A roll of 100 is above the super-hit limit of 40, so the scripted 25000 is the only push
    // expected.
    engine.random().scriptFloat(100.0f);
    enemy->ai->takeDamageAmount(10.0f);
    seconds(0.2);
    EXPECT_EQ(pushesAlongX(*enemy->ragdoll), std::vector<float>{-25000.0f});
}

// ---- hit feedback and reaction ----

TEST_F(SimpleCollisionTest, ASwordHitPlaysTheSwordFeedbackAnyOtherThePunchAndKick) {
    struct Case {
        int action;
        int sword;
        int punchKick;
    };
    // One enemy takes all five hits, so play counts are compared as differences. No frame runs
    // between a hit and its checks: the feedback has to play, and checkCollision be set, inside
    // the damage call itself.
    for (const Case c : {Case{3, 1, 0}, Case{0, 0, 1}, Case{1, 0, 1}, Case{2, 0, 1}, Case{-1, 0, 1}}) {
        SCOPED_TRACE(c.action);
        fight->currentAction = c.action;
        const int swordBefore = enemy->sword->playCount();
        const int punchBefore = enemy->punchKick->playCount();
        enemy->ai->takeDamageAmount(1.0f);
        EXPECT_EQ(enemy->sword->playCount() - swordBefore, c.sword);
        EXPECT_EQ(enemy->punchKick->playCount() - punchBefore, c.punchKick);
        EXPECT_TRUE(enemy->reactions->checkCollision);
    }
}

TEST_F(SimpleCollisionTest, AWeakHitReactsAtTheNextHardAttackAndTheFirstEnemyConsumesIt) {
    Enemy& second = makeEnemy("Second", {5, 0, 0});
    frames(1);
    enemy->ai->takeDamageAmount(5.0f);
    second.ai->takeDamageAmount(5.0f);
    // Both enemies now have a hit waiting. Three frames without a hard attack show that the wait
    // does not run out into a reaction by itself.
    frames(3);
    EXPECT_EQ(enemy->reactions->hitReactions(), 0);  // no hard attack yet
    fight->lastHardAttack = true;
    // One frame serves one enemy: the first reacts and clears lastHardAttack, so the second finds
    // it false and keeps its hit waiting. The expectations rely on the fixture's enemy being
    // served before the second.
    frames(1);
    EXPECT_EQ(enemy->reactions->hitReactions(), 1);
    EXPECT_EQ(second.reactions->hitReactions(), 0);
    EXPECT_FALSE(fight->lastHardAttack);
    EXPECT_FALSE(enemy->reactions->checkCollision);
    EXPECT_TRUE(second.reactions->checkCollision);
    EXPECT_EQ(enemy->animator->getInteger("MyHitReaction"), 1);
    EXPECT_EQ(enemy->animator->getInteger("ReactionID"), 1);
    EXPECT_TRUE(enemy->animator->getBool("TriggerReaction"));
    EXPECT_EQ(enemy->ai->state(), EnemyMeleeAI::State::Recoiling);
    EXPECT_EQ(enemy->animator->getInteger("RecoilID"), 0);
}

TEST_F(SimpleCollisionTest, WithoutAFightControllerHitsPlayPunchAndKickAndNeverReactLoggedOnce) {
    engine.destroy(&fight->gameObject());
    frames(1);
    enemy->ai->takeDamageAmount(1.0f);
    enemy->ai->takeDamageAmount(1.0f);
    frames(2);
    EXPECT_EQ(enemy->punchKick->playCount(), 2);
    EXPECT_EQ(enemy->reactions->hitReactions(), 0);
    int lines = 0;
    // Each comparison adds 1 for a line with exactly this text. Two hits and several frames
    // without the controller must still leave a single line.
    for (const LogLine& line : Log::lines()) lines += line.text == "SimpleCollision: no fight controller";
    EXPECT_EQ(lines, 1);
}

// ---- the agent ----

TEST_F(SimpleCollisionTest, TheAgentIsKeptOnWhileTheEnemyLivesAndLeftOffOnceItIsDead) {
    enemy->agent->setEnabled(false);
    frames(1);
    EXPECT_TRUE(enemy->agent->enabled());
    // Damage equal to the current health kills exactly. The agent must be off before another frame
    // runs, and the five frames after it show that the per-frame switching on seen above stops at
    // death.
    enemy->ai->takeDamageAmount(enemy->ai->health());
    EXPECT_FALSE(enemy->agent->enabled());
    frames(5);
    EXPECT_FALSE(enemy->agent->enabled());
}

TEST_F(SimpleCollisionTest, ResetHealthRestoresHealthAndScaleAfterItsTime) {
    enemy->ai->takeDamageAmount(500.0f);
    enemy->reactions->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    enemy->reactions->resetHealth(1.0f);
    // Checks both sides of the one-second delay: at 0.9 s health is still 10000 - 500 = 9500, at
    // 1.1 s it is full again.
    seconds(0.9);
    EXPECT_FLOAT_EQ(enemy->ai->health(), 9500.0f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(enemy->ai->health(), 10000.0f);
    EXPECT_TRUE(Vector3::approximately(enemy->reactions->transform().localScale(), Vector3::one()));
}

// ---- contact damage ----

class SimpleCollisionContactTest : public SimpleCollisionTest {
protected:
    // Sets tag, place and collider before activation, so the first contact already sees the final
    // visitor. It stands 0.3 from the enemy's starting point, close enough to touch it from the
    // first frame.
    GameObject& visitor(const std::string& name, const std::string& tag, bool withDog, bool trigger = false) {
        GameObject& obj = engine.createObject(name);
        obj.setActive(false);
        obj.setTag(tag);
        obj.transform().setPosition({0, 0, 0.3f});
        obj.addComponent<BoxCollider>().isTrigger = trigger;
        if (withDog) obj.addComponent<CompanionController>();
        obj.setActive(true);
        return obj;
    }
    // Total since health was last full, not since the last hit, so two bites read as 600.
    float damageTaken() const { return 10000.0f - enemy->ai->health(); }
};

TEST_F(SimpleCollisionContactTest, ALastingDogContactBitesOnceUntilTheResetAndANewContact) {
    GameObject& dog = visitor("Stray", "PlayerDog", false);  // a tag that holds "Dog"; a solid collider
    frames(1);
    EXPECT_EQ(damageTaken(), 0.0f);  // the contact begins: no bite yet
    frames(1);
    EXPECT_EQ(damageTaken(), 300.0f);
    EXPECT_TRUE(enemy->body->isKinematic);
    EXPECT_TRUE(enemy->reactions->called);
    EXPECT_EQ(enemy->ai->lastDamage().sender.get(), &dog);
    // Set the enemy running so that the walk expected after the reset is a real change.
    enemy->ai->run();
    seconds(0.15);
    EXPECT_EQ(damageTaken(), 300.0f);
    EXPECT_TRUE(enemy->reactions->called);
    // The reset comes 0.2 s after the bite: the enemy walks and its body is solid again.
    for (int i = 0; i < 6 && enemy->reactions->called; ++i) frames(1);
    // The loop above gives the reset at most six frames; if it never comes, the test fails here
    // instead of hanging.
    EXPECT_FALSE(enemy->reactions->called);
    EXPECT_FALSE(enemy->body->isKinematic);
    EXPECT_EQ(enemy->ai->locomotion(), EnemyMeleeAI::Locomotion::Walking);
    EXPECT_EQ(damageTaken(), 300.0f);
    // The dog still there makes a new contact with the solid body, and bites on its stay.
    frames(1);
    EXPECT_EQ(damageTaken(), 300.0f);
    frames(1);
    EXPECT_EQ(damageTaken(), 600.0f);
}

// The companion bites only while it chases, and switches its bite collider off right after the bite.
TEST_F(SimpleCollisionContactTest, TheCompanionsChaseEndsInOneBite) {
    GameObject& dog = visitor("Dog", "Dog", true, true);
    auto& companion = *dog.getComponent<CompanionController>();
    // Two frames are enough for an active bite collider to bite, as the next tests show, so no
    // damage here means it is off.
    frames(2);
    EXPECT_EQ(damageTaken(), 0.0f);  // following: its bite collider is off
    companion.attackAtTarget(&enemy->reactions->gameObject());
    seconds(0.2);
    EXPECT_EQ(damageTaken(), 300.0f);
    EXPECT_TRUE(companion.isInvoking("goBackToPlayer"));
    // Far longer than the 0.2 s reset. A collider left on would have bitten again by now.
    seconds(1.0);
    EXPECT_EQ(damageTaken(), 300.0f);
}

TEST_F(SimpleCollisionContactTest, ADogWithoutItsControllerStillBites) {
    visitor("Stray", "Dog", false);
    frames(2);
    EXPECT_EQ(damageTaken(), 300.0f);
}

// The town's dog bites through a trigger, which stays in touch while the enemy's body is kinematic.
TEST_F(SimpleCollisionContactTest, ABiteThroughATriggerCountsOnceWhileItLasts) {
    visitor("Dog", "Dog", false, true);
    frames(1);
    EXPECT_EQ(damageTaken(), 0.0f);
    frames(1);
    EXPECT_EQ(damageTaken(), 300.0f);
    seconds(0.15);
    EXPECT_EQ(damageTaken(), 300.0f);
    // 0.25 s after the bite, so the 0.2 s reset has passed. The trigger contact never ended, so
    // the next bite needs no new contact, unlike with the solid collider.
    seconds(0.1);  // a bite collider left on bites again after the reset (the dog switches its own off)
    EXPECT_EQ(damageTaken(), 600.0f);
}

TEST_F(SimpleCollisionContactTest, ADashRamDealsDamageOnceEveryTwoSeconds) {
    struct Case {
        const char* name;
        const char* tag;
        bool dashing;
        float afterFirstFrame;
        float afterOneSecond;
        float afterTwoSeconds;
    };
    const Case cases[] = {
        {"ram while dashing", "Player", true, 300.0f, 300.0f, 600.0f},
        {"no dash, no damage", "Player", false, 0.0f, 0.0f, 0.0f},
        {"tag test is case-sensitive", "player", true, 0.0f, 0.0f, 0.0f},
    };
    // The ram must behave alike through solid and trigger colliders, so the whole table runs once
    // for each.
    for (const bool trigger : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (trigger ? " (trigger)" : " (solid)"));
            enemy->ai->resetHealth();
            controls->airGroundDash = c.dashing;
            GameObject& rammer = visitor("Rammer", c.tag, false, trigger);
            const float start = damageTaken();
            frames(1);  // the contact begins: the ram is dealt at once
            EXPECT_EQ(damageTaken() - start, c.afterFirstFrame);
            // Unlike a dog's bite, a ram leaves the enemy's body non-kinematic.
            EXPECT_FALSE(enemy->body->isKinematic);
            seconds(1.0);
            EXPECT_EQ(damageTaken() - start, c.afterOneSecond);
            // Brings the total just past two seconds after the first ram, when a rammer still
            // touching and dashing hits again: 300 + 300 = 600.
            seconds(1.05);
            EXPECT_EQ(damageTaken() - start, c.afterTwoSeconds);
            engine.destroy(&rammer);
            // Waits out the two-second pause after the last ram. Otherwise the next case's
            // first-frame damage could be held back by this one.
            seconds(2.1);
        }
    }
}

}  // namespace
}  // namespace ot::test
