/*
 * Plays out character deaths, pickups and a treasure chest in a small simulated scene, then checks
 * what the player gains and which objects vanish. The first fixture builds the hub, wallet and
 * controls and makes characters on request; tests notify a character's outcome component and step
 * time to either side of a delay. The second fixture inherits that scene and adds a player whose
 * movement sets off the pickups and the chest. Scripted draws settle the drop rolls, so they are
 * queued before the death is notified. Stars, cash and preferences outlive a single case, so loops
 * reset them or compare with a value read beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/fight/SimpleCollision.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "game/gameplay/world/TreasureChest.h"
#include "game/gameplay/world/giveItemOnDead.h"
#include "game/gameplay/world/pickAblesForPlayer.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/fx/HudMarker.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A hub with three stars, the wallet, the controls; characters stand away from the origin.
class DeathOutcomeTest : public EngineFixture {
protected:
    DeathOutcomeTest() {
        GameObject& obj = engine.createObject("GameController");
        // The object stays inactive while the lists of its component are filled, so the hub
        // already has its player, stars and cash particle at the moment it is activated.
        obj.setActive(false);
        hub = &obj.addComponent<GameController>();
        hub->AllPlayers = {[](Engine& e) -> GameObject& { return e.createObject("Stand-in"); }};
        for (int i = 0; i < 3; ++i) hub->starsList.emplace_back(&engine.createObject("Star"));
        hub->particleCash = [](Engine& e) -> GameObject& { return e.createObject("CashParticle"); };
        obj.setActive(true);
        wallet = &engine.createObject("Wallet").addComponent<ComboPointsController>();
        controls = &engine.createObject("UIManager").addComponent<UIManager>();
    }

    // Plain pointers into the scene, owning nothing. The marker and ragdoll are null for a
    // character built without parts, and all of them go stale once the character has been removed.
    struct Character {
        GameObject* object;
        giveItemOnDead* outcome;
        GameObject* marker;
        Rigidbody* ragdoll;
    };

    // Every part the outcome touches, the ragdoll 1 m up from the character.
    Character character(const std::string& name, Vector3 at, bool withParts = true) {
        GameObject& o = engine.createObject(name);
        o.setTag("Enemy");
        o.transform().setPosition(at);
        Character c{&o, nullptr, nullptr, nullptr};
        if (withParts) {
            o.addComponent<CapsuleCollider>();
            o.addComponent<NavigationAgent>();
            // The marker sits two levels below the character, so the outcome has to find it among
            // the descendants and not just the direct children.
            GameObject& markerRow = engine.createObject("MarkerRow", &o);
            c.marker = &engine.createObject("Marker", &markerRow);
            c.marker->addComponent<HudMarker>();
            GameObject& body = engine.createObject("Ragdoll", &o);
            body.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
            c.ragdoll = &body.addComponent<Rigidbody>();
            o.addComponent<SimpleCollision>().rigidBodyRagDoll = c.ragdoll;
        }
        // Added last, after the parts it works on, and also given to a bare character, so that a
        // death can be notified with everything else missing.
        c.outcome = &o.addComponent<giveItemOnDead>();
        c.outcome->itemsList = {[](Engine& e) -> GameObject& { return e.createObject("Drop"); }};
        return c;
    }

    // Looks at root objects only and skips those already marked, so an object on its way out is
    // not counted. A drop parented to something else would be missed.
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const GameObject* o : engine.roots()) n += (!o->marked() && o->name() == name) ? 1 : 0;
        return n;
    }

    GameController* hub = nullptr;
    ComboPointsController* wallet = nullptr;
    UIManager* controls = nullptr;
};

// Each row is one death, followed from the notification to about 7.45 seconds later. An even roll
// drops an item and an odd one does not; traffic drops at once without a roll, brings no star even
// with police set, and stays in the scene.
TEST_F(DeathOutcomeTest, TheOutcomeTable) {
    struct Case {
        const char* what;
        bool traffic, police, counted;
        int draw;  // the drop roll, for the ordinary deaths
        bool dropsAtOnce, dropsLater, star, removed;
    };
    const Case cases[] = {
        {"ordinary, even roll", false, true, false, 4, false, true, true, true},
        {"ordinary, odd roll", false, true, false, 7, false, false, true, true},
        {"no police", false, false, false, 0, false, true, false, true},
        {"traffic", true, true, false, -1, true, false, false, false},
        {"counted with no task running", false, true, true, -1, false, false, true, true},
    };
    // Victims stand 20 apart along x, which lets the position check tell whose drop it found. The
    // value is advanced right after the character is made, so the current victim stands at x - 20:
    // the first is at 20 while x already reads 40.
    float x = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character ch = character(std::string("Victim") + c.what, {x, 0.0f, 0.0f});
        x += 20.0f;
        ch.outcome->isTraffic = c.traffic;
        ch.outcome->createPolice = c.police;
        ch.outcome->countEnemies = c.counted;
        // A draw of -1 marks a row that queues no roll, namely the traffic and counted deaths.
        if (c.draw >= 0) engine.random().scriptInt(c.draw);
        const int starsBefore = hub->starNo;
        // The skill value is kept in the preferences and grows from case to case, so only the
        // difference is compared.
        const float skillBefore = engine.prefs().getFloat("skillLevelSlider", 0.0f);
        const std::size_t dropsBefore = count("Drop");
        ch.outcome->giveItemNow();
        ch.outcome->giveItemNow();  // a second notification does nothing
        EXPECT_EQ(count("Drop") - dropsBefore, c.dropsAtOnce ? 1u : 0u);
        EXPECT_EQ(hub->starNo - starsBefore, c.star ? 1 : 0);
        // Every kind of death adds 0.2 to the skill, traffic included. Had the second notification
        // counted too, the difference would be 0.4.
        EXPECT_NEAR(engine.prefs().getFloat("skillLevelSlider", 0.0f) - skillBefore, 0.2f, 1e-5f);
        EXPECT_EQ(ch.object->tag(), "Untagged");
        EXPECT_FALSE(ch.object->getComponent<CapsuleCollider>()->enabled());
        EXPECT_FALSE(ch.object->getComponent<NavigationAgent>()->enabled());
        EXPECT_FALSE(ch.marker->activeSelf());
        // The delayed drop is bracketed: still absent after 0.45 seconds and present after 0.55. A
        // drop made at once must neither vanish nor be joined by a second one in that time.
        seconds(0.45);
        EXPECT_EQ(count("Drop") - dropsBefore, c.dropsAtOnce ? 1u : 0u);
        seconds(0.1);
        EXPECT_EQ(count("Drop") - dropsBefore, (c.dropsAtOnce || c.dropsLater) ? 1u : 0u);
        if (c.dropsLater) {
            // At the ragdoll, 0.4 above it.
            const Vector3 at = engine.findActive("Drop")->transform().position();
            // The character stands at height 0 and its ragdoll 1 above it, so 0 + 1 + 0.4 gives
            // 1.4. A drop placed at the character's root would give 0.4.
            EXPECT_NEAR(at.y, 1.4f, 1e-4f);
            EXPECT_NEAR(at.x, x - 20.0f, 1e-4f);
        }
        // This brings the time since death to 6.95 seconds, when the ragdoll must still have its
        // full size. At 7.15 shrinking has begun, and by 7.45 a removable character is gone.
        seconds(6.4);
        EXPECT_EQ(ch.ragdoll->transform().localScale().x, 1.0f);
        seconds(0.2);
        if (c.removed) {
            EXPECT_LT(ch.ragdoll->transform().localScale().x, 1.0f);
        }
        // Taken while the character still exists, because the reference turns false once the
        // object is destroyed, whereas the plain pointer in the struct would dangle.
        const Ref<GameObject> object = ch.object;
        seconds(0.3);
        EXPECT_EQ(!object, c.removed);
        // Returns the wanted level to none, so that stars from earlier victims do not add up
        // towards the hub's list of three.
        hub->starNo = 0;
    }
    // Comes from the last row: this scene has no task controller, so the counted death has no goal
    // to count towards.
    EXPECT_TRUE(Log::contains("a counted death with no running task; not counted"));
}

// Counted kills: below the goal nothing drops; at and past it every kill raises the goal and drops.
TEST_F(DeathOutcomeTest, CountedKillsDropOnlyAtAndPastTheRunningTasksGoal) {
    // Controller, giver and level data are linked into a running task with a goal of two kills.
    // The table test lacks this chain, which is why its counted death ends in a log line instead.
    GameObject& giverObject = engine.createObject("TaskGiver");
    auto& giver = giverObject.addComponent<TaskGiver>();
    auto& data = engine.createObject("TaskLevel").addComponent<TaskData>();
    GameEvent& goal = engine.assets().getOrCreate<GameEvent>("allEnemiesKilled");
    data.totalEnemiesToKilled = 2;
    data.onAllEnemiesKilledEvent = &goal;
    giver.currentTaskData = &data;
    auto& tasks = engine.createObject("TaskGiverController").addComponent<TaskGiverController>();
    tasks.CurrentTaskGiver = &giver;
    frames(1);  // the level's first frame starts its count
    // Expected totals after each kill, not changes. With a goal of 2, the first kill leaves the
    // event alone, the second raises it once and the third raises it again, each raise matched by
    // one more drop.
    const struct {
        int kills, goalRaises;
        std::size_t drops;
    } after[] = {{1, 0, 0u}, {2, 1, 1u}, {3, 2, 2u}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        Character c = character("Counted" + std::to_string(i), {10.0f * static_cast<float>(i), 0.0f, 40.0f});
        c.outcome->countEnemies = true;
        c.outcome->giveItemNow();
        // Waits past the drop delay, which has run out by 0.55 seconds, so a missing drop means
        // none was made and not that it is still pending.
        seconds(0.6);
        EXPECT_EQ(data.enemyKillsCounter, after[i].kills);
        EXPECT_EQ(goal.timesRaised(), after[i].goalRaises);
        EXPECT_EQ(count("Drop"), after[i].drops);
    }
    EXPECT_EQ(hub->starNo, 3);  // counted kills still bring the wanted level
}

// Each missing part costs one log line while the rest of the outcome goes on. The scripted 2 is
// even, so a drop is due.
TEST_F(DeathOutcomeTest, MissingPartsAreSkippedAndTheRootShrinksWithTheDropAtTheCharacter) {
    Character bare = character("Bare", {5.0f, 0.0f, 5.0f}, false);
    Ref<GameObject> object = bare.object;
    engine.random().scriptInt(2);
    bare.outcome->giveItemNow();
    for (const char* part : {"no collider", "no navigation agent", "no HUD marker"}) {
        EXPECT_TRUE(Log::contains(part)) << part;
    }
    seconds(0.6);
    ASSERT_NE(engine.findActive("Drop"), nullptr);
    // Without a ragdoll the drop falls back to the character's own position, giving 0 + 0.4.
    EXPECT_NEAR(engine.findActive("Drop")->transform().position().y, 0.4f, 1e-4f);
    EXPECT_EQ(Log::count("no ragdoll body"), 1u);
    // Total time is now 7.6 seconds, past the 7.45 by which a character with a ragdoll has been
    // removed.
    seconds(7.0);
    EXPECT_FALSE(object);
}

// Uses a traffic death because that drops at once: the count can be checked without stepping time,
// and no roll can be the reason for the missing drop.
TEST_F(DeathOutcomeTest, AnEmptyDropListDropsNothingQuietly) {
    Character c = character("Walker", {3.0f, 0.0f, 0.0f});
    c.outcome->isTraffic = true;
    c.outcome->itemsList.clear();
    c.outcome->giveItemNow();
    EXPECT_EQ(count("Drop"), 0u);
    EXPECT_EQ(Log::count("drop"), 0u);
}

// The fight controller's refresh: every candidate's arrow hidden as it is taken, then the target's
// shown; a character that left the list keeps its arrow.
TEST_F(DeathOutcomeTest, TheArrowShowsOverTheFirstOfThreeCandidatesAndMovesOnWhenItDies) {
    GameObject& player = engine.createObject("Player");
    player.setTag("Player");
    auto& lock = player.addComponent<ShooterLockOn>();
    lock.tagsToFind = {"Enemy"};
    player.addComponent<MyTargetController>();
    std::vector<GameObject*> arrows;
    std::vector<EnemyMeleeAI*> brains;
    for (int i = 0; i < 3; ++i) {
        GameObject& e = engine.createObject("Candidate" + std::to_string(i));
        e.setTag("Enemy");
        // The candidates stand at z = 2, 4 and 6, so the first is also the nearest to the player
        // at the origin.
        e.transform().setPosition({0.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(i)});
        brains.push_back(&e.addComponent<EnemyMeleeAI>());
        GameObject& arrow = engine.createObject("Arrow", &e);
        e.addComponent<giveItemOnDead>().ArrowIndicator = &arrow;
        arrows.push_back(&arrow);
    }
    // Gives the refresh time to run. The two hidden arrows show that it reached those candidates,
    // since nothing in the test hides them itself.
    seconds(0.35);
    EXPECT_TRUE(arrows[0]->activeSelf());
    EXPECT_FALSE(arrows[1]->activeSelf());
    EXPECT_FALSE(arrows[2]->activeSelf());
    brains[0]->takeDamageAmount(1000.0f);
    seconds(0.15);
    EXPECT_TRUE(arrows[0]->activeSelf());  // no longer a candidate: left as it was
    EXPECT_TRUE(arrows[1]->activeSelf());
    EXPECT_FALSE(arrows[2]->activeSelf());
}

// The player's two tagged colliders can both touch the same trigger, which is what makes the "only
// once" checks in these tests meaningful.
class PickupTest : public DeathOutcomeTest {
protected:
    // A player whose controller is on its root and a second, tagged collider on a child that only
    // reaches the controller through the root's body.
    PickupTest() {
        player.setTag("Player");
        // With gravity off, the player stays at the height where a test puts it.
        player.addComponent<Rigidbody>().useGravity = false;
        player.addComponent<CapsuleCollider>();
        health = &player.addComponent<CharacterController>();
        GameObject& hand = engine.createObject("Hand", &player);
        hand.setTag("Player");
        hand.addComponent<SphereCollider>();
        // Parked far from where pickups and chests are placed, so contact begins only when a test
        // moves the player.
        player.transform().setPosition({-50.0f, 0.0f, 0.0f});
        frames(1);
    }

    pickAblesForPlayer& pickup(Item kind) {
        GameObject& o = engine.createObject("Pickup");
        o.transform().setPosition({10.0f, 0.0f, 10.0f});
        o.addComponent<SphereCollider>().isTrigger = true;
        auto& p = o.addComponent<pickAblesForPlayer>();
        p.ItemToGive = kind;
        return p;
    }

    // Member initialisers run after the base fixture is built and before this constructor's body,
    // so the engine exists here and the body can already use the player.
    GameObject& player = engine.createObject("Player");
    CharacterController* health = nullptr;
};

// Health adds 30 and stops at 100: 50 becomes 80, while 90 becomes 100 and not 120. Cash pays 100
// and leaves health as it was.
TEST_F(PickupTest, BothKindsGiveOnceAndGo) {
    struct Case {
        Item kind;
        float healthBefore, healthAfter;
        int cashAfter;
    };
    const Case cases[] = {
        {Item::Health, 50.0f, 80.0f, 0},
        {Item::Health, 90.0f, 100.0f, 0},
        {Item::Cash, 60.0f, 60.0f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        wallet->cash = 0;
        health->setHealth(c.healthBefore);
        pickAblesForPlayer& p = pickup(c.kind);
        Ref<GameObject> object = &p.gameObject();
        int events = 0;
        // The listener holds a reference to a counter local to this round of the loop, so it must
        // not be called after the round ends. The pickup is gone by then.
        p.itemGetEvent.addListener([&events] { ++events; });
        player.transform().setPosition({10.0f, 0.0f, 10.0f});
        frames(2);
        EXPECT_FLOAT_EQ(health->currentHealth(), c.healthAfter);
        EXPECT_EQ(wallet->cash, c.cashAfter);
        EXPECT_EQ(events, 1);
        EXPECT_FALSE(object);
        // Moves the player off the pickup spot and lets a frame pass, so the next pickup is not
        // created already touching it.
        player.transform().setPosition({-50.0f, 0.0f, 0.0f});
        frames(1);
    }
}

TEST_F(PickupTest, TheChestPlaysAtOncePaysASecondLaterAndIsGoneAtTheNextStart) {
    auto makeChest = [this](const std::string& name) -> TreasureChest& {
        GameObject& chest = engine.createObject(name);
        chest.transform().setPosition({0.0f, 0.0f, 30.0f});
        auto& box = chest.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {3.0f, 2.0f, 3.0f};
        auto& anim = chest.addComponent<Animation>();
        anim.addClip("Chest-Open", 1.0f);
        // Keeps the clip from starting by itself, so finding it current later is due to opening
        // the chest.
        anim.playOnStart = false;
        auto& treasure = chest.addComponent<TreasureChest>();
        treasure.chestAnim = &anim;
        GameObject& button = engine.createObject("OpenButton", &chest);
        button.setActive(false);
        treasure.canvas = &button;
        return treasure;
    };
    TreasureChest& chest = makeChest("ChestA");
    Ref<GameObject> chestObject = &chest.gameObject();
    frames(1);
    // Puts the player at the centre of the trigger box, which must reveal the button that was
    // created hidden.
    player.transform().setPosition({0.0f, 0.0f, 30.0f});
    frames(2);
    EXPECT_TRUE(chest.canvas->activeSelf());
    chest.getTreasure();
    EXPECT_FALSE(chest.canvas->activeSelf());
    EXPECT_EQ(chest.chestAnim->currentClip(), "Chest-Open");
    // Brackets the one-second delay: nothing is paid or saved at 0.95 seconds, and at 1.05 the
    // cash, the preference and the removal have all happened. The chest reference must not be used
    // after that.
    seconds(0.95);
    EXPECT_EQ(wallet->cash, 0);
    EXPECT_EQ(engine.prefs().getInt("ChestA", 0), 0);
    seconds(0.1);
    EXPECT_EQ(wallet->cash, 100);
    EXPECT_EQ(engine.prefs().getInt("ChestA", 0), 1);
    EXPECT_FALSE(chestObject);
    EXPECT_NE(engine.findActive("CashParticle"), nullptr);
    // The same name again: gone at its start.
    Ref<GameObject> again = &makeChest("ChestA").gameObject();
    // The saved preference is keyed by the object's name, so a chest with another name is the
    // control: it survives the same two frames that remove the second ChestA.
    Ref<GameObject> other = &makeChest("ChestB").gameObject();
    frames(2);
    EXPECT_FALSE(again);
    EXPECT_TRUE(other);
}

}  // namespace
}  // namespace ot::test
