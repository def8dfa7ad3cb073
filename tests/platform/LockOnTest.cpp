/*
 * Places fighters, walls and triggers around a player and checks whom the lock-on finds, in what
 * order, and when a lock ends. Arena builds the scene, and its found() runs one search and returns
 * the names as a single string, so one comparison covers both membership and order. Table tests
 * give each case its own Engine so that nothing placed by one case can be found by the next. Tests
 * of a held lock step the engine after a change, because the lock is checked against its target as
 * frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/MeleeLockOn.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A player with a lock-on of range 10 at the origin, and helpers that place what it may find.
struct Arena {
    // The player itself gets health and a body, so it could pass for a target if the search did
    // not leave it out.
    explicit Arena(Engine& e) : engine(e) {
        player.setTag("Player");
        player.addComponent<CharacterController>();
        player.addComponent<CapsuleCollider>().center = Vector3{0.0f, 1.0f, 0.0f};
        lockOn.range = 10.0f;
    }

    // A fighter standing at `at`: health, a body to see and to block sight.
    GameObject& fighter(const std::string& name, const Vector3& at, const std::string& tag = "Enemy") {
        // The body is centred one unit above `at`, like the player's, while distances in the tests
        // are worked out from `at` itself.
        GameObject& obj = engine.createObject(name);
        obj.setTag(tag);
        obj.transform().setPosition(at);
        obj.addComponent<CharacterController>();
        obj.addComponent<CapsuleCollider>().center = Vector3{0.0f, 1.0f, 0.0f};
        return obj;
    }
    // A street enemy: its health is its AI's.
    EnemyMeleeAI& streetEnemy(const std::string& name, const Vector3& at) {
        // No CharacterController is added, so the AI is the only source of health the search can
        // find on this object.
        GameObject& obj = engine.createObject(name);
        obj.setTag("Enemy");
        obj.transform().setPosition(at);
        obj.addComponent<CapsuleCollider>().center = Vector3{0.0f, 1.0f, 0.0f};
        return obj.addComponent<EnemyMeleeAI>();
    }
    // The box is thin along x and wide along z. At {2.5, 0, 0} it fills x from 2.4 to 2.6, and at
    // {0, 0, 2.5} it fills z from 0.5 to 4.5, so it stands between the origin and a target 5 away
    // on either axis.
    BoxCollider& wall(const Vector3& at, bool trigger = false) {
        GameObject& obj = engine.createObject(trigger ? "Zone" : "Wall");
        obj.transform().setPosition(at);
        auto& box = obj.addComponent<BoxCollider>();
        box.size = Vector3{0.2f, 4.0f, 4.0f};
        box.isTrigger = trigger;
        return box;
    }

    // Gives an empty string both when no list exists and when the list has no entries. Tests that
    // care about the difference read visiblesForDog directly.
    std::string found() {
        lockOn.findTargets();
        return names(lockOn.visiblesForDog ? *lockOn.visiblesForDog : LockOn::TargetList{});
    }
    // An entry whose object has been destroyed is printed as "(gone)" rather than skipped, so
    // stale slots stay visible in the expected text.
    static std::string names(const LockOn::TargetList& list) {
        std::string out;
        for (const Ref<GameObject>& t : list) out += (out.empty() ? "" : " ") + (t ? t->name() : "(gone)");
        return out;
    }

    // Must stay declared before player and lockOn: members are initialized in declaration order,
    // and both of those initializers need the engine.
    Engine& engine;
    GameObject& player = engine.createObject("Player");
    MeleeLockOn& lockOn = player.addComponent<MeleeLockOn>();
};

class LockOnTest : public EngineFixture {
protected:
    // The engine comes from the base class, which is fully constructed before this member uses it.
    Arena arena{engine};
};

// Each case fills an empty arena, runs one search and compares the names. Fighters are mostly put
// on different axes so that no body hides another by accident and only the rule under test decides
// the result.
TEST(LockOnSearchTest, KeepsTaggedLivingFightersInRangeAndSightNearestFirst) {
    struct Case {
        const char* what;
        std::function<void(Arena&)> place;
        const char* expected;
    };
    const Case cases[] = {
        {"only the wanted tags",
         [](Arena& a) {
             a.fighter("Thug", {3, 0, 0});
             a.fighter("Walker", {0, 0, 2}, "Civilian");
             a.fighter("Boss", {-4, 0, 0}, "Boss");
         },
         "Thug"},
        {"every wanted tag",
         [](Arena& a) {
             a.lockOn.tagsToFind = {"Enemy", "Boss"};
             a.fighter("Thug", {3, 0, 0});
             a.fighter("Boss", {-4, 0, 0}, "Boss");
         },
         "Thug Boss"},
        {"the range boundary counts",
         [](Arena& a) {
             a.fighter("AtTen", {0, 0, 10.0f});
             a.fighter("Beyond", {0, 0, -10.01f});
             // The distance is sqrt(36 + 64) = 10, exactly the range. It ties with AtTen, so
             // creation order puts it second, while Beyond at 10.01 falls out.
             a.fighter("Diagonal", {6.0f, 0, 8.0f});
         },
         "AtTen Diagonal"},
        {"the dead are no targets",
         [](Arena& a) {
             a.fighter("Dead", {2, 0, 0}).getComponent<CharacterController>()->setHealth(0.0f);
             // One point of health is enough to count as living; only the fighter at zero is
             // dropped.
             a.fighter("Hurt", {0, 0, 3}).getComponent<CharacterController>()->setHealth(1.0f);
         },
         "Hurt"},
        {"an enemy lives by its AI's health",
         [](Arena& a) {
             a.streetEnemy("Brawler", {0, 0, 4});
             a.streetEnemy("Beaten", {0, 0, -4}).takeDamageAmount(1000.0f);
             // A controller beside a beaten AI does not bring it back.
             EnemyMeleeAI& both = a.streetEnemy("Both", {4, 0, 0});
             both.gameObject().addComponent<CharacterController>();
             both.takeDamageAmount(1000.0f);
         },
         "Brawler"},
        {"an object without health is no target",
         [](Arena& a) {
             // Right tag and well within range, so the missing health is the only thing that keeps
             // it out.
             GameObject& post = a.engine.createObject("Post");
             post.setTag("Enemy");
             post.transform().setPosition({2, 0, 0});
         },
         ""},
        {"a wall blocks sight, a trigger does not",
         [](Arena& a) {
             a.fighter("Hidden", {5, 0, 0});
             a.wall({2.5f, 0, 0});
             a.fighter("Seen", {0, 0, 5});
             // The zone stands on the line to Seen just as the wall does on the line to Hidden.
             // Only its trigger flag differs in effect.
             a.wall({0, 0, 2.5f}, true);
         },
         "Seen"},
        {"a fighter behind another is hidden by its body",
         [](Arena& a) {
             a.fighter("Front", {2, 0, 0});
             a.fighter("Back", {4, 0, 0});
         },
         "Front"},
        {"nearest first, ties in creation order",
         [](Arena& a) {
             // The distances are 7, 2, 5 and 2, created out of order. The two at 2 keep the order
             // in which they were made, so the sort must not swap equal entries.
             a.fighter("Seven", {7, 0, 0});
             a.fighter("TwoA", {0, 0, 2});
             a.fighter("Five", {-5, 0, 0});
             a.fighter("TwoB", {0, 0, -2});
         },
         "TwoA TwoB Five Seven"},
        {"inactive and destroyed fighters are gone",
         [](Arena& a) {
             a.fighter("Away", {2, 0, 0}).setActive(false);
             // No frame runs between this call and the search, so an object must stop counting as
             // soon as its destruction is asked for.
             a.engine.destroy(&a.fighter("Doomed", {0, 0, 3}));
             a.fighter("Here", {-4, 0, 0});
         },
         "Here"},
        {"the looker never finds itself",
         [](Arena& a) {
             // With this tag the player has the tag, the health and a distance of 0, and would
             // come first in the list if it were not excluded.
             a.player.setTag("Enemy");
             a.fighter("Other", {3, 0, 0});
         },
         "Other"},
    };
    for (const Case& c : cases) {
        // The arena holds references into this engine, so the engine is declared first and
        // destroyed last.
        Engine engine;
        Arena arena(engine);
        c.place(arena);
        EXPECT_EQ(arena.found(), c.expected) << c.what;
    }
}

TEST_F(LockOnTest, TheListIsNothingUntilTheFirstSearchAndWhileEmpty) {
    EXPECT_FALSE(arena.lockOn.visiblesForDog.has_value());
    EXPECT_EQ(arena.lockOn.allTargetsForDog(), nullptr);

    arena.lockOn.findTargets();
    ASSERT_TRUE(arena.lockOn.visiblesForDog.has_value());
    EXPECT_TRUE(arena.lockOn.visiblesForDog->empty());
    // The pointer is null for an empty list as well as for a missing one, which lets a caller use
    // one check for "nothing found". Only the optional tells the two states apart.
    EXPECT_EQ(arena.lockOn.allTargetsForDog(), nullptr);

    GameObject& thug = arena.fighter("Thug", {3, 0, 0});
    arena.lockOn.findTargets();
    const LockOn::TargetList* targets = arena.lockOn.allTargetsForDog();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->front().get(), &thug);
}

TEST_F(LockOnTest, ARefreshDropsTheDeadAndTheDestroyedWhileTheOldListEmptiesItsRefs) {
    GameObject& first = arena.fighter("First", {2, 0, 0});
    arena.fighter("Second", {0, 0, 4});
    arena.fighter("Third", {0, 0, -6});
    EXPECT_EQ(arena.found(), "First Second Third");

    // The frame lets the destruction finish. The list is not touched by it: the slot remains and
    // its reference turns empty, so a reader of an old list has to test each entry.
    engine.destroy(&first);
    frames(1);
    // Until the next refresh the list still has the slot; it reads as empty.
    EXPECT_EQ(Arena::names(*arena.lockOn.visiblesForDog), "(gone) Second Third");
    EXPECT_EQ(arena.found(), "Second Third");

    // Second stays in the scene with its tag and place; only its health, now used up, removes it
    // from the next search.
    engine.findActive("Second")->getComponent<CharacterController>()->takeDamage(1000.0f);
    EXPECT_EQ(arena.found(), "Third");
}

// The search keeps the objects with health from one call to the next; what changed in between counts.
TEST_F(LockOnTest, EachSearchSeesWhatChangedSinceTheLastOne) {
    // Post has the tag but no health and Walker has health but the wrong tag, so the first search
    // passes over both.
    GameObject& post = engine.createObject("Post");
    post.setTag("Enemy");
    post.transform().setPosition({0, 0, 1.5f});
    GameObject& walker = arena.fighter("Walker", {2, 0, 0}, "Civilian");
    GameObject& thug = arena.fighter("Thug", {-3, 0, 0});
    EXPECT_EQ(arena.found(), "Thug");

    // Each gains the one thing it lacked. The distances 1.5, 2 and 3 then give the order Post,
    // Walker, Thug.
    post.addComponent<CharacterController>();
    walker.setTag("Enemy");
    EXPECT_EQ(arena.found(), "Post Walker Thug");

    // Only the component is destroyed. Thug itself stays, tagged and in range, so a remembered
    // entry for it must not outlive its health.
    engine.destroy(thug.getComponent<CharacterController>());
    frames(1);
    EXPECT_EQ(arena.found(), "Post Walker");
    arena.fighter("Newcomer", {0, 0, -5});
    EXPECT_EQ(arena.found(), "Post Walker Newcomer");
}

TEST_F(LockOnTest, ARangeBelowZeroFindsNothingAndSaysSoOnce) {
    arena.fighter("Thug", {0, 0, 2});
    // NaN is false in every ordered comparison, so a check written as "range below 0" would let it
    // through. It has to be caught by asking whether the range is 0 or more.
    for (const float bad : {-5.0f, std::nanf("")}) {
        arena.lockOn.range = bad;
        EXPECT_EQ(arena.found(), "") << bad;
        EXPECT_EQ(arena.lockOn.allTargetsForDog(), nullptr);
    }
    // Two bad ranges were searched with, yet the message is logged once, so a bad setting does not
    // fill the log on each search.
    EXPECT_EQ(Log::count("LockOn: range on Player must be 0 or more; nothing is found"), 1u);
    arena.lockOn.range = 0.0f;
    EXPECT_EQ(arena.found(), "");
    // The range now equals the distance to Thug, which shows that the earlier bad values left no
    // lasting effect on the search.
    arena.lockOn.range = 2.0f;
    EXPECT_EQ(arena.found(), "Thug");
}

TEST_F(LockOnTest, EachAcceptedCandidateIsAnnouncedNearestFirstWithTheListComplete) {
    arena.fighter("Far", {0, 0, 8});
    arena.fighter("Near", {2, 0, 0});
    arena.fighter("Dead", {0, 0, -3}).getComponent<CharacterController>()->setHealth(0.0f);
    arena.fighter("Walker", {-3, 0, 0}, "Civilian");
    std::vector<std::string> heard;
    arena.lockOn.onTargetAccepted.addListener([&](const Value& v) {
        const auto* who = std::get_if<Ref<GameObject>>(&v);
        // A failed ASSERT returns from this lambda only, not from the test; the comparison of
        // `heard` below still runs.
        ASSERT_TRUE(who && *who);
        // The list size is recorded with the name to pin the order of steps: the first event
        // already reads 2, so the list is stored in full before the first listener is called.
        heard.push_back((*who)->name() + "/" + std::to_string(arena.lockOn.visiblesForDog->size()));
    });
    arena.lockOn.findTargets();
    EXPECT_EQ(heard, (std::vector<std::string>{"Near/2", "Far/2"}));

    // The lock's own search announces too.
    heard.clear();
    arena.lockOn.lockOn();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LockOnTest, ALockHoldsTheNearestAndTurnsTheFighterTowardIt) {
    // With no candidate the call leaves the fighter unlocked instead of holding an empty target.
    arena.lockOn.myLockOn();
    EXPECT_FALSE(arena.lockOn.lockedOn()) << "nothing to lock on";

    arena.fighter("Far", {0, 0, 8});
    // The target is raised by 2 so that a turn aimed straight at it would tilt the fighter.
    // Flattened, the direction is (3, 0, 3), which normalizes to about 0.707 in x and z.
    GameObject& near = arena.fighter("Near", {3, 2, 3});
    arena.lockOn.myLockOn();
    ASSERT_TRUE(arena.lockOn.lockedOn());
    EXPECT_EQ(arena.lockOn.lockedTarget().get(), &near);
    frames(1);
    const Vector3 facing = arena.player.transform().forward();
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "turned about the vertical axis only";
    EXPECT_NEAR(facing.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(facing.z, std::sqrt(0.5f), 1e-3f);

    // The lock is still held a frame after this call, so it cannot be used in place of
    // releaseLock.
    arena.lockOn.disableMyLockOn();
    frames(1);
    EXPECT_TRUE(arena.lockOn.lockedOn());

    std::vector<std::string> screen;
    arena.lockOn.describeScreen(screen);
    // The distance shown includes height: sqrt(9 + 4 + 9) is about 4.69, printed as 4.7.
    EXPECT_EQ(screen, (std::vector<std::string>{"locked on Near (4.7 m)"}));
}

// Each change breaks one condition while the others still hold, and the lock must be gone after a
// single step. The cleared screen line is checked too, so the lock and its display cannot drift
// apart.
TEST_F(LockOnTest, TheLockEndsWhenItsTargetNoLongerQualifies) {
    struct Case {
        const char* what;
        std::function<void(GameObject& target, Arena&)> change;
    };
    const Case cases[] = {
        {"dies", [](GameObject& t, Arena&) { t.getComponent<CharacterController>()->setHealth(0.0f); }},
        {"leaves the range",
         [](GameObject& t, Arena&) {
             // Half a unit beyond the range of 10 set by Arena.
             t.transform().setPosition({0, 0, 10.5f});
         }},
        {"goes behind a wall",
         [](GameObject&, Arena& a) {
             a.wall({0, 0, 2.5f});
         }},
        {"is destroyed", [](GameObject& t, Arena& a) { a.engine.destroy(&t); }},
        {"is released", [](GameObject&, Arena& a) { a.lockOn.releaseLock(); }},
    };
    for (const Case& c : cases) {
        Engine world;
        Arena a(world);
        GameObject& target = a.fighter("Target", {0, 0, 5});
        a.lockOn.lockOn();
        // Steps once with nothing changed, to show that the lock survives a frame and that the
        // loss seen later comes from the change.
        world.step(kFrame);
        ASSERT_TRUE(a.lockOn.lockedOn()) << c.what;
        c.change(target, a);
        world.step(kFrame);
        EXPECT_FALSE(a.lockOn.lockedOn()) << c.what;
        std::vector<std::string> screen;
        a.lockOn.describeScreen(screen);
        EXPECT_TRUE(screen.empty()) << c.what;
    }
}

// The button acts as a toggle on the press, not as a hold: one tap locks, further frames without a
// tap change nothing, and the next tap releases.
TEST_F(LockOnTest, TheLockOnButtonSwitchesTheLockEachTimeItGoesDown) {
    VirtualInput& input = VirtualInput::of(engine);
    input.registerButton("LockOn");
    arena.lockOn.lockOnButton = "LockOn";
    arena.fighter("Thug", {0, 0, 4});
    input.tapButton("LockOn");
    frames(1);
    EXPECT_TRUE(arena.lockOn.lockedOn());
    frames(3);
    EXPECT_TRUE(arena.lockOn.lockedOn()) << "a held lock does not flicker";
    input.tapButton("LockOn");
    frames(1);
    EXPECT_FALSE(arena.lockOn.lockedOn());
}

// Puts both components on one object and checks that the locked target reaches the gun. The range
// is left at its default, and the target is sqrt(32), about 5.7, away.
TEST(ShooterLockOnTest, TheGunInHandPointsAtTheLockedTarget) {
    Engine engine;
    GameObject& player = engine.createObject("Player");
    auto& lockOn = player.addComponent<ShooterLockOn>();
    auto& shooter = player.addComponent<ShooterManager>();
    GameObject& gun = engine.createObject("Pistol");
    shooter.setCurrentWeapon(gun.addComponent<ShooterWeapon>());
    GameObject& thug = engine.createObject("Thug");
    thug.setTag("Enemy");
    // Health and a tag are enough here; the target has no collider, so a body is not needed to be
    // found.
    thug.addComponent<CharacterController>();
    thug.transform().setPosition({4, 0, 4});

    lockOn.lockOn();
    engine.step(1.0 / 60.0);
    // Measured after the step and from the gun's own position, since the gun has moved to the
    // player by then. The aim point lies sightHeight above the target's origin, not at its feet.
    const Vector3 toTarget =
        (thug.transform().position() + Vector3::up() * lockOn.sightHeight - gun.transform().position()).normalized();
    EXPECT_TRUE(Vector3::approximately(gun.transform().forward(), toTarget, 1e-3f))
        << gun.transform().forward().toString();
}

}  // namespace
}  // namespace ot::test
