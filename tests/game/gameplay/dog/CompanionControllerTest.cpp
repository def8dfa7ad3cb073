/*
 * Runs the dog through its ways of behaving: following the player, chasing an enemy, running back
 * after the bite, and lying while the player flies. The tests move it between them with its public
 * calls and then let frames pass, because the chase, the return and the timers progress with
 * engine time. The two flags FollowPlayer and FollowNewTarget tell where it stands, and the
 * animator's Change number and state name tell what it shows. A hub creates the player and the dog
 * takes it from there, so the hub is set up first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/character/CharacterController.h"
#include "platform/character/DamageRecord.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The dog's place relative to the player. It differs from zero on two axes, so a dog standing on
// the player itself would fail the distance checks.
const Vector3 kOffset{1.0f, 0.0f, -1.0f};

class CompanionControllerTest : public EngineFixture {
protected:
    CompanionControllerTest() {
        GameObject& hubObject = engine.createObject("GameController");
        // Kept inactive until AllPlayers is filled, because the hub creates its player from that
        // list when it becomes active.
        hubObject.setActive(false);
        GameController& hub = hubObject.addComponent<GameController>();
        hub.AllPlayers = {[](Engine& e) -> GameObject& {
            GameObject& p = e.createObject("Player");
            p.addComponent<CharacterController>();
            return p;
        }};
        hubObject.setActive(true);
        // Exists only once the hub is active, so it is read after setActive(true).
        player = hub.Player.get();
        controls = &engine.createObject("UIManager").addComponent<UIManager>();

        GameObject& dogObject = engine.createObject("Dog");
        dogObject.setTag("Dog");
        anim = &dogObject.addComponent<Animator>();
        anim->addInteger("Change");
        for (const char* name : {"Idle", "Run", "Attack1", "Lie", "Attack"}) {
            AnimatorState state;
            state.name = name;
            anim->addState(state);
        }
        bite = &dogObject.addComponent<BoxCollider>();
        bite->isTrigger = true;
        sound = &dogObject.addComponent<AudioSource>();
        mesh = &engine.createObject("DogMesh", &dogObject).addComponent<Renderer>();
        blood = &engine.createObject("Blood", &dogObject);
        // Added after the animator, collider and sound, and given its fields before the first
        // frame, so its start finds all of them.
        dog = &dogObject.addComponent<CompanionController>();
        dog->offset = kOffset;
        dog->myAudSrc = sound;
        dog->dogMesh = mesh;
        dog->bloodEffect = blood;
        dog->effectToPlayFromFarEvent.addListener([this] { ++farEffects; });
        dog->effectToPlayFromNearEvent.addListener([this] { ++nearEffects; });
        frames(1);
    }

    GameObject& enemy(const std::string& name, const Vector3& at) {
        GameObject& e = engine.createObject(name);
        e.setTag("Enemy");
        e.transform().setPosition(at);
        e.addComponent<EnemyMeleeAI>();
        return e;
    }
    // Deals one point more than the enemy's present health, so a single hit kills it whatever
    // health it has.
    static void kill(GameObject& e) {
        EnemyMeleeAI& ai = *e.getComponent<EnemyMeleeAI>();
        DamageRecord hit;
        hit.damage = ai.health() + 1.0f;
        ai.takeDamage(hit);
    }
    VirtualInput& input() { return VirtualInput::of(engine); }
    int change() const { return anim->getInteger("Change"); }
    std::string dogState() const { return anim->getCurrentStateInfo(0).name; }
    // Exactly one flag is set while following or chasing. On the way back both are off, so neither
    // this nor chasing() holds then.
    bool following() const { return dog->FollowPlayer && !dog->FollowNewTarget; }
    bool chasing() const { return !dog->FollowPlayer && dog->FollowNewTarget; }

    GameObject* player = nullptr;
    UIManager* controls = nullptr;
    CompanionController* dog = nullptr;
    Animator* anim = nullptr;
    BoxCollider* bite = nullptr;
    AudioSource* sound = nullptr;
    Renderer* mesh = nullptr;
    GameObject* blood = nullptr;
    int farEffects = 0;
    int nearEffects = 0;
};

TEST_F(CompanionControllerTest, ChangeFollowsTheTableInItsOrder) {
    // No row of the table yields 99, so getting it back proves that the old number was kept.
    constexpr int kKept = 99;
    struct Case {
        bool jumping;
        bool sprinting;
        float vertical;
        float horizontal;
        int change;
    };
    // Earlier rows win. After jumping, sprinting and no axis at all, a forward push is split by
    // its sideways part, which has to exceed 0.7. A backward push gives 6 even with 0.9 to the
    // side. A purely sideways push matches nothing.
    for (const Case c : {
             Case{true, true, 1.0f, 1.0f, 7},    // jumping wins over everything
             Case{false, true, 0.0f, 0.0f, 1},   // sprinting before the idle test
             Case{false, false, 0.0f, 0.0f, 2},  // no axis
             Case{false, false, 0.5f, 0.71f, 3},
             Case{false, false, 0.5f, 0.7f, 5},  // exactly 0.7 is not to the side
             Case{false, false, 0.5f, -0.7f, 5},
             Case{false, false, 0.5f, -0.71f, 4},
             Case{false, false, 0.5f, 0.0f, 5},
             Case{false, false, -0.1f, 0.9f, 6},
             Case{false, false, 0.0f, 0.3f, kKept},  // sideways only: unchanged
             Case{false, false, 0.0f, -1.0f, kKept},
         }) {
        EXPECT_EQ(CompanionController::changeFor(c.jumping, c.sprinting, c.vertical, c.horizontal, kKept), c.change)
            << c.jumping << c.sprinting << " v " << c.vertical << " h " << c.horizontal;
    }
}

TEST_F(CompanionControllerTest, FollowingDogReadsTheAxesEveryFrameAndAQuickFollowLastsOnlyUntilThen) {
    // Forward with 0.8 to the side, above the limit of 0.7, gives 3.
    input().setAxis("Vertical", 1.0f);
    input().setAxis("Horizontal", 0.8f);
    frames(1);
    EXPECT_EQ(change(), 3);

    dog->startFollowQuiclyFromNear();
    EXPECT_EQ(change(), 7);
    EXPECT_EQ(nearEffects, 1);
    // The next frame reads the same axes again and puts 3 over the 7 of the quick follow.
    frames(1);
    EXPECT_EQ(change(), 3);

    input().setAxis("Vertical", 0.0f);
    input().setAxis("Horizontal", 0.5f);
    dog->startFollowQuiclyFromFar();
    // No row of the table matches these axes, so even two frames do not replace the 7.
    frames(2);
    EXPECT_EQ(change(), 7) << "sideways only keeps what the quick follow set";
    EXPECT_EQ(farEffects, 1);
}

TEST_F(CompanionControllerTest, StartsBesideThePlayerAndClosesTheGapEachPhysicsStep) {
    EXPECT_EQ(dog->player.get(), player);
    EXPECT_TRUE(dog->tpc);
    EXPECT_LT(Vector3::distance(dog->transform().position(), player->transform().position() + kOffset), 1e-4f);

    // Ten units beyond the dog's place, so the part of the gap closed in one step can be read
    // directly from x.
    dog->transform().setPosition(player->transform().position() + kOffset + Vector3{10.0f, 0.0f, 0.0f});
    dog->movementSpeed = 5.0f;
    // The factor is speed times step, 5 * 0.02 = 0.1, which shrinks the gap from 10 to 9.
    dog->followStep(0.02f);  // 0.1 of the gap
    EXPECT_NEAR(dog->transform().position().x, player->transform().position().x + kOffset.x + 9.0f, 1e-4f);

    player->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    dog->rotationSpeed = 1000.0f;  // the factor is clamped to 1: the player's rotation exactly
    // 1000 * 0.02 is 20; without the limit the turn would go far past the player's 90 degrees.
    dog->followStep(0.02f);
    EXPECT_NEAR(dog->transform().eulerAngles().y, 90.0f, 1e-3f);

    // Through the engine's physics steps the dog arrives.
    seconds(3.0);
    // The player now faces 90 degrees, yet the same offset still holds: it is counted along the
    // world's axes and does not turn with the player.
    EXPECT_LT(Vector3::distance(dog->transform().position(), player->transform().position() + kOffset), 0.01f);
}

TEST_F(CompanionControllerTest, SentDogChasesBitesOnceAndRunsBackAfterTwoSeconds) {
    GameObject& foe = enemy("Enemy", {6.0f, 0.0f, 6.0f});
    // The call itself sets the flags, turns the bite collider on and plays the far effect; the
    // frames that follow only move the dog.
    dog->attackAtTarget(&foe);
    EXPECT_TRUE(chasing());
    EXPECT_TRUE(bite->enabled());
    EXPECT_EQ(farEffects, 1);

    seconds(2.5);
    EXPECT_LT(Vector3::distance(dog->transform().position(), foe.transform().position() + Vector3{0.2f, 0.0f, -0.2f}),
              0.05f);
    EXPECT_FALSE(engine.tweens().isTweening(dog->transform())) << "no tween left to pull the dog back";
    // From its place at +0.2 x and -0.2 z the enemy lies toward -x and +z, which is a yaw of -45
    // degrees, or 315.
    EXPECT_NEAR(dog->transform().eulerAngles().y, 315.0f, 3.0f) << "facing the enemy from its side";

    // Called by hand here; it starts the two seconds after which the dog turns back.
    dog->AttackAnim();
    EXPECT_EQ(sound->countPlays("dogAttack"), 1u);
    EXPECT_TRUE(blood->activeSelf());
    frames(1);
    EXPECT_EQ(dogState(), "Attack1");
    EXPECT_FALSE(bite->enabled()) << "the collider goes off at the next delayed calls";

    // One frame and 1.9 s have passed since the bite, just short of two seconds. The next 0.2 s
    // goes past them.
    seconds(1.9);
    EXPECT_TRUE(chasing());
    seconds(0.2);
    // Both flags off means that the dog is running back. It counts as following again only when
    // the run is over.
    EXPECT_FALSE(dog->FollowNewTarget);
    EXPECT_FALSE(dog->FollowPlayer);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_EQ(dogState(), "Run");
    EXPECT_EQ(change(), 1);

    seconds(1.6);
    EXPECT_TRUE(following());
    EXPECT_LT(Vector3::distance(dog->transform().position(), player->transform().position() + kOffset), 0.05f);
}

TEST_F(CompanionControllerTest, DogCommandIsIgnoredUnlessTheDogFollowsAndTheTargetLives) {
    GameObject& dead = enemy("Dead", {3.0f, 0.0f, 0.0f});
    kill(dead);
    GameObject& noAi = engine.createObject("Crate");
    GameObject& gone = enemy("Gone", {3.0f, 0.0f, 0.0f});
    // Taken before the destroy, so it refers to an object that no longer exists when the dog
    // receives it.
    Ref<GameObject> goneRef = &gone;
    engine.destroy(&gone);
    frames(1);
    // Four kinds of unusable target: dead, without an enemy AI, destroyed, and none at all. A
    // refused command must leave the flags, the collider and the effect count as they were.
    for (Ref<GameObject> refused : {Ref<GameObject>(&dead), Ref<GameObject>(&noAi), goneRef, Ref<GameObject>()}) {
        dog->attackAtTarget(refused);
        EXPECT_TRUE(following());
        EXPECT_FALSE(bite->enabled());
    }
    EXPECT_EQ(farEffects, 0);

    GameObject& first = enemy("First", {3.0f, 0.0f, 0.0f});
    GameObject& second = enemy("Second", {-3.0f, 0.0f, 0.0f});
    dog->attackAtTarget(&first);
    dog->attackAtTarget(&second);
    EXPECT_EQ(dog->newTarget.get(), &first) << "chasing: a second command is ignored";

    // Puts the dog on its way back, where it no longer chases but does not follow yet. newTarget
    // keeps the old enemy, so a command that got through would show.
    dog->goBackToPlayer();
    dog->attackAtTarget(&second);
    EXPECT_EQ(dog->newTarget.get(), &first) << "returning: ignored";

    dog->stopDogWhenPlayerFly();
    dog->attackAtTarget(&second);
    EXPECT_EQ(dog->newTarget.get(), &first) << "lying: ignored";
}

TEST_F(CompanionControllerTest, ChaseTurnsBackWhenTheEnemyDiesOrVanishesBeforeABite) {
    for (bool destroyed : {false, true}) {
        GameObject& foe = enemy("Enemy", {8.0f, 0.0f, 0.0f});
        dog->attackAtTarget(&foe);
        // Five frames are far too few to cover eight units, so the enemy is lost in the middle of
        // the chase.
        frames(5);
        ASSERT_TRUE(chasing());
        if (destroyed) {
            engine.destroy(&foe);
        } else {
            kill(foe);
        }
        // One frame is enough, so the dog must look at its target in each frame of the chase and
        // not just on arrival.
        frames(1);
        EXPECT_FALSE(dog->FollowNewTarget) << destroyed;
        EXPECT_EQ(dogState(), "Run") << destroyed;
        // The dog has to be following again before the next round, which would otherwise have its
        // command ignored.
        seconds(1.6);
        EXPECT_TRUE(following()) << destroyed;
    }
}

TEST_F(CompanionControllerTest, LiesWhileThePlayerFliesAndComesBackASecondAfterTheLanding) {
    GameObject& foe = enemy("Enemy", {4.0f, 0.0f, 0.0f});
    dog->attackAtTarget(&foe);
    dog->AttackAnim();  // the return is pending
    dog->stopDogWhenPlayerFly();
    frames(1);
    EXPECT_EQ(dogState(), "Lie");
    EXPECT_FALSE(dog->FollowPlayer);
    EXPECT_TRUE(dog->lying());
    // Longer than the two seconds after a bite, so a return that had not been cancelled would have
    // cleared the flag by now.
    seconds(3.0);
    EXPECT_TRUE(dog->FollowNewTarget) << "the fly cancelled the return after the bite; the chase flag stays";

    dog->startFollowingPlayerAfterFly();
    frames(1);
    EXPECT_EQ(dogState(), "Run");
    // With the frame before it this makes about 0.92 s since the landing. The next 0.2 s passes
    // the full second, and only then does the run back begin and clear the flag.
    seconds(0.9);
    EXPECT_TRUE(dog->FollowNewTarget);
    seconds(0.2);
    EXPECT_FALSE(dog->FollowNewTarget);
    seconds(1.6);
    EXPECT_TRUE(following());
}

TEST_F(CompanionControllerTest, HidingKeepsTheDogWorkingAndTheDashFlagPlaysTheNearEffectEveryFrame) {
    dog->showHideDog(false);
    EXPECT_FALSE(mesh->enabled());
    std::vector<std::string> screen;
    dog->describeScreen(screen);
    // Hiding switches off just the renderer: the dog still reports that it follows. Its line is
    // read from the end of the list because describeScreen appends to it.
    EXPECT_EQ(screen.back(), "dog: following, hidden");
    dog->showHideDog(true);
    EXPECT_TRUE(mesh->enabled());

    controls->setAirGroundDash(true);
    // The flag is read in each frame and not only when it changes, so three frames with it set
    // play the effect three times.
    frames(3);
    EXPECT_EQ(nearEffects, 3);
    controls->setAirGroundDash(false);
    frames(3);
    EXPECT_EQ(nearEffects, 3);
}

TEST_F(CompanionControllerTest, FollowingHidesTheBloodAndKeepsTheBiteColliderOff) {
    // Both are switched on by hand, as a bite or a chase would leave them; a single following
    // frame has to undo that.
    blood->setActive(true);
    bite->setEnabled(true);
    frames(1);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_FALSE(bite->enabled());
}

}  // namespace
}  // namespace ot::test
