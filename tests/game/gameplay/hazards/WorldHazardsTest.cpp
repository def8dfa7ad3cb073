/*
 * Moves tagged bodies into the town's hazards, runs simulated time and checks where everything
 * ends up. The fixture wakes a hub that creates the player, then adds a horse, the vehicle
 * controls and a message feed; each test adds the hazard it needs. Results are read from
 * positions, events, log lines and references that turn false when their object is destroyed.
 * Because several hazards act after a delay or once per contact, the tests depend on how many
 * frames a body spends inside and outside. A second fixture has none of the shared instances, to
 * show what the water does without them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PreferenceStore.h"
#include "engine/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hazards/DeathZone.h"
#include "game/gameplay/hazards/GroundResetTrigger.h"
#include "game/gameplay/hazards/deleteItIfFarFromPlayer.h"
#include "game/gameplay/hazards/water.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Far from everything the tests place, so only what is moved there touches it.
const Vector3 kWaterAt{100.0f, 0.0f, 100.0f};
const Vector3 kDeathZoneAt{-100.0f, 0.0f, 100.0f};
// Ten below the origin, far enough down that bodies standing near height 0 don't touch the ground
// reset's box.
const Vector3 kBelowGround{0.0f, -10.0f, 0.0f};

// Makes a body that hazards can detect and tell apart by its tag. The returned reference belongs
// to the engine, and it dangles once a hazard destroys the object.
GameObject& body(Engine& engine, const std::string& name, const std::string& tag, const Vector3& at) {
    GameObject& obj = engine.createObject(name);
    obj.setTag(tag);
    obj.transform().setPosition(at);
    // Without gravity a body stays where a test puts it, so a changed position comes from a hazard
    // and not from falling.
    obj.addComponent<Rigidbody>().useGravity = false;
    obj.addComponent<CapsuleCollider>().center = {0.0f, 0.9f, 0.0f};
    return obj;
}

// The town's hub with its player, the horse, the controls and the message feed; the hazards each
// test adds itself.
class WorldHazardsTest : public EngineFixture {
protected:
    WorldHazardsTest() {
        GameObject& hubObject = engine.createObject("GameController");
        // The hub is kept inactive until its player list is filled, since it creates the player
        // when it wakes. Activating it earlier would leave the player pointer below with nothing
        // to take.
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hub->AllPlayers = {[](Engine& e) -> GameObject& { return body(e, "Player", "Player", {}); }};
        hubObject.setActive(true);
        player = hub->Player.get();
        // The start pose differs from the origin, where the player is created, in both position
        // and heading, so a return to it can't be mistaken for never having moved.
        hub->playerStartPos = {5.0f, 0.0f, 6.0f};
        hub->playerStartRot = Quaternion::euler(0.0f, 90.0f, 0.0f);
        horse = &body(engine, "Horse", "Horse", {7.0f, 0.5f, 8.0f});
        hub->Horse = horse;
        controls = &engine.createObject("UIManager").addComponent<UIManager>();
        feed = &engine.createObject("PassengerMsgsController").addComponent<PassengerMsgsController>();
        feed->psngrFeedBacksMsgsText = &engine.createObject("BannerText").addComponent<Text>();
        frames(1);
    }

    // The pool is 10 by 2 by 10 around its centre, so a body moved to that centre touches it on
    // the next frame.
    water& makeWater() {
        GameObject& obj = engine.createObject("Lake");
        obj.transform().setPosition(kWaterAt);
        obj.addComponent<BoxCollider>().size = {10.0f, 2.0f, 10.0f};
        return obj.addComponent<water>();
    }
    // The box is 4 high around height -10 and so covers -12 to -8. A body dropped to -10 is inside
    // it, and one lifted to 2 is well clear.
    GroundResetTrigger& makeGroundReset() {
        GameObject& obj = engine.createObject("GroundReset");
        obj.transform().setPosition(kBelowGround);
        auto& box = obj.addComponent<BoxCollider>();
        box.size = {200.0f, 4.0f, 200.0f};
        box.isTrigger = true;
        return obj.addComponent<GroundResetTrigger>();
    }
    void moveTo(GameObject& obj, const Vector3& at) { obj.transform().setPosition(at); }
    // Compares each axis on its own, so a failure names the axis that is off as well as the case.
    void expectAt(const GameObject& obj, const Vector3& at, const char* what) {
        EXPECT_NEAR(obj.transform().position().x, at.x, 1e-4f) << what;
        EXPECT_NEAR(obj.transform().position().y, at.y, 1e-4f) << what;
        EXPECT_NEAR(obj.transform().position().z, at.z, 1e-4f) << what;
    }

    // These stay null until the constructor body fills them, because the hub has to wake before
    // there is a player to point to.
    GameController* hub = nullptr;
    GameObject* player = nullptr;
    GameObject* horse = nullptr;
    UIManager* controls = nullptr;
    PassengerMsgsController* feed = nullptr;
};

TEST_F(WorldHazardsTest, APlayerInTheWaterIsBackOnTheStartSpotHalfASecondLaterAndTheSceneRestarts) {
    water& lake = makeWater();
    int splashes = 0;
    int afterReset = 0;
    lake.collisionEvent.addListener([&splashes] { ++splashes; });
    lake.afterResetingPlayerEvent.addListener([&afterReset] { ++afterReset; });
    moveTo(*player, kWaterAt);
    frames(1);
    EXPECT_EQ(splashes, 1);
    // With the frame above this comes to about 0.47 seconds, just short of the half second. The
    // 0.1 seconds that follow carry it past, to about 0.57.
    seconds(0.45);
    expectAt(*player, kWaterAt, "still in the water before half a second");
    EXPECT_FALSE(hub->sceneChangeUnderway());
    seconds(0.1);
    expectAt(*player, hub->playerStartPos, "on the start spot");
    EXPECT_NEAR(player->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(afterReset, 1);
    // The banner belongs to the feed wired up in the fixture, so this also shows that the water
    // reaches the feed.
    EXPECT_EQ(feed->psngrFeedBacksMsgsText->text(), "you were drowned in water.");
    EXPECT_TRUE(hub->sceneChangeUnderway());
}

TEST_F(WorldHazardsTest, SeveralWaterContactsDrownOnceEachButRestartOnce) {
    makeWater();
    // Two frames in and two out make each pass a separate contact. Both passes take 8 frames,
    // about 0.13 seconds, so the second contact comes before the first one's half second has run
    // out.
    for (int contact = 0; contact < 2; ++contact) {
        moveTo(*player, kWaterAt);
        frames(2);
        moveTo(*player, {0.0f, 50.0f, 0.0f});
        frames(2);
    }
    seconds(1.0);
    // Both delayed resets ask for a restart. The first is accepted and the second is turned down,
    // which leaves exactly one such line.
    EXPECT_EQ(Log::count("restartGame ignored"), 1u);
}

TEST_F(WorldHazardsTest, AVehicleInTheWaterPressesExitEveryFifthOfASecondUntilThePlayerIsOff) {
    makeWater();
    GameObject& car = body(engine, "Car", "Vehicle", {0.0f, 0.0f, 30.0f});
    // The water goes on pressing exit for as long as this is set, so the test plays the part of
    // the player getting off by clearing it later.
    controls->isOnVehicle = true;
    VirtualInput& input = VirtualInput::of(engine);
    moveTo(car, kWaterAt);
    int presses = 0;
    // 1 second: the contact's press and one every 0.2 s.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // A button press is seen on the frame it happens, so it has to be looked for after each
        // single frame and not after the whole second.
        if (input.getButtonDown(VirtualInput::kExitVehicle)) ++presses;
    }
    // Presses at 0, 0.2, 0.4, 0.6 and 0.8 seconds make five. A sixth at 1.0 may fall on either
    // side of the last frame, hence the range.
    EXPECT_GE(presses, 5);
    EXPECT_LE(presses, 6);
    controls->isOnVehicle = false;
    // Thirteen frames are a little over 0.2 seconds, one full interval, so a pending press is used
    // up before the count restarts.
    frames(13);  // the press already asked for may still come
    int after = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (input.getButtonDown(VirtualInput::kExitVehicle)) ++after;
    }
    EXPECT_EQ(after, 0);
    expectAt(*player, {}, "the player is not drowned by the vehicle's contact");
}

TEST_F(WorldHazardsTest, WaterWashesEnemiesAwayAndLeavesOtherTagsAlone) {
    water& lake = makeWater();
    int splashes = 0;
    lake.collisionEvent.addListener([&splashes] { ++splashes; });
    GameObject& enemy = body(engine, "Enemy", "Enemy", {0.0f, 0.0f, 40.0f});
    GameObject& crate = body(engine, "Crate", "Untagged", {0.0f, 0.0f, 50.0f});
    // The reference turns false when the enemy is destroyed, while the plain reference above may
    // not be used after that.
    Ref<GameObject> enemyRef = &enemy;
    moveTo(enemy, kWaterAt);
    moveTo(crate, kWaterAt);
    frames(2);
    EXPECT_FALSE(enemyRef);
    EXPECT_TRUE(crate.activeInHierarchy());
    // Neither the enemy nor the crate raises the splash event, although the enemy is removed by
    // the same water.
    EXPECT_EQ(splashes, 0);
    // This is longer than the half second a drowning takes, so a restart wrongly started by either
    // body would have shown by now.
    seconds(1.0);
    EXPECT_FALSE(hub->sceneChangeUnderway());
}

TEST_F(WorldHazardsTest, GroundResetLiftsWhoFellThroughOrPutsThemBackInTheRoom) {
    GroundResetTrigger& reset = makeGroundReset();
    auto& bridge = engine.createObject("PlayerAndHorseBridge").addComponent<PlayerAndHorseBridge>();
    GameObject& roomObject = engine.createObject("FightingRoom");
    // The room stays inactive until its entrance is set, so that it doesn't wake without one.
    roomObject.setActive(false);
    auto& room = roomObject.addComponent<FightingRoomController>();
    GameObject& entrance = engine.createObject("RoomEntrance");
    entrance.transform().setPositionAndRotation({40.0f, 1.0f, 40.0f}, Quaternion::euler(0.0f, 180.0f, 0.0f));
    room.playerRoomEnterPos = &entrance;
    roomObject.setActive(true);
    auto& bet = engine.createObject("FightingBet").addComponent<FightingBetController>();
    GameObject& opponentSpot = engine.createObject("OpponentSpot");
    opponentSpot.transform().setPosition({44.0f, 1.0f, 40.0f});
    bet.opponentPos = &opponentSpot;
    GameObject& enemy = body(engine, "Enemy", "Enemy", {60.0f, 0.0f, 60.0f});
    frames(1);

    // The body that falls into the trigger and the body that has to move are kept apart, because a
    // falling rider makes the horse move instead.
    struct Case {
        const char* what;
        bool riding;
        bool inRoom;
        GameObject* faller;
        Vector3 fallenTo;
        GameObject* moved;
        Vector3 expected;
    };
    // Outside the room a lift keeps x and z and sets the height to 2, so (3, -10, 4) becomes (3,
    // 2, 4), and the horse goes from (7, 0.5, 8) to (7, 2, 8). In the room the player goes to the
    // entrance and an enemy to the opponent's spot. An enemy outside the room is left where it
    // fell.
    const Case cases[] = {
        {"on foot", false, false, player, {3.0f, -10.0f, 4.0f}, player, {3.0f, 2.0f, 4.0f}},
        {"riding: the horse is lifted", true, false, player, {3.0f, -10.0f, 4.0f}, horse, {7.0f, 2.0f, 8.0f}},
        {"in the room", false, true, player, {3.0f, -10.0f, 4.0f}, player, {40.0f, 1.0f, 40.0f}},
        {"an enemy in the room", false, true, &enemy, {9.0f, -10.0f, 9.0f}, &enemy, {44.0f, 1.0f, 40.0f}},
        {"an enemy outside the room", false, false, &enemy, {9.0f, -10.0f, 9.0f}, &enemy, {9.0f, -10.0f, 9.0f}},
    };
    for (const Case& c : cases) {
        // Everyone is put back and given one frame out of the trigger, so that the next fall
        // counts as a new entry. The last enemy case would otherwise start from wherever the
        // previous one left the enemy.
        moveTo(*player, {0.0f, 0.0f, 0.0f});
        moveTo(*horse, {7.0f, 0.5f, 8.0f});
        moveTo(enemy, {60.0f, 0.0f, 60.0f});
        frames(1);
        bridge.isOnHorse = c.riding;
        // The stored number, and not the room object, tells the reset which of the two ways to
        // take.
        engine.prefs().setInt("IsInFightingRoom", c.inRoom ? 1 : 0);
        Rigidbody* moving = c.moved->getComponent<Rigidbody>();
        // The speed is set on the body expected to move, so the check below can tell the falling
        // part, -6, from the sideways part, 1 and 2.
        moving->velocity = {1.0f, -6.0f, 2.0f};
        moving->angularVelocity = {0.5f, 0.5f, 0.5f};
        moveTo(*c.faller, c.fallenTo);
        frames(1);
        expectAt(*c.moved, c.expected, c.what);
        // A lift clears the fall and the spin but keeps the sideways speed. These checks are
        // limited to the player's cases outside the room, since the others don't go through a
        // lift.
        if (c.faller == player && !c.inRoom) {
            EXPECT_EQ(moving->velocity, (Vector3{1.0f, 0.0f, 2.0f})) << c.what;
            EXPECT_EQ(moving->angularVelocity, Vector3{}) << c.what;
            EXPECT_EQ(reset.lastTarget(), c.moved) << c.what;
        }
        if (c.inRoom && c.faller == player) {
            EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 1e-3f) << c.what;
        }
    }
    EXPECT_FALSE(Log::contains("warning"));
}

TEST_F(WorldHazardsTest, GroundResetSkipsAMissingBridgeOrRoomWithOneLine) {
    makeGroundReset();
    engine.prefs().setInt("IsInFightingRoom", 0);
    moveTo(*player, {3.0f, -10.0f, 4.0f});
    frames(1);
    // No bridge: the player is taken to be on foot.
    expectAt(*player, {3.0f, 2.0f, 4.0f}, "lifted without a bridge");
    EXPECT_EQ(Log::count("no PlayerAndHorseBridge"), 1u);
    // The lift left the player at height 2. Without a frame there, the move back down would not be
    // seen as a fresh entry.
    frames(1);  // out of the trigger
    engine.prefs().setInt("IsInFightingRoom", 1);
    moveTo(*player, {3.0f, -10.0f, 4.0f});
    GameObject& enemy = body(engine, "Enemy", "Enemy", {9.0f, -10.0f, 9.0f});
    frames(1);
    // With no entrance and no opponent spot both bodies stay where they fell, and each lookup that
    // fails logs its own line.
    expectAt(*player, {3.0f, -10.0f, 4.0f}, "no room to go back to");
    expectAt(enemy, {9.0f, -10.0f, 9.0f}, "no opponent spot");
    EXPECT_EQ(Log::count("no fighting room entrance"), 1u);
    EXPECT_EQ(Log::count("no FightingBetController opponent spot"), 1u);
}

TEST_F(WorldHazardsTest, TheDeathZoneLogsEveryContactAndThePlayerOnceInTwoSeconds) {
    GameObject& zoneObject = engine.createObject("DeathZone");
    zoneObject.transform().setPosition(kDeathZoneAt);
    zoneObject.addComponent<BoxCollider>().size = {10.0f, 2.0f, 10.0f};
    auto& zone = zoneObject.addComponent<DeathZone>();
    GameObject& crate = body(engine, "Crate", "Untagged", {0.0f, 0.0f, 50.0f});
    // One frame in and one frame out make each call a complete contact, so touches can be counted
    // one by one.
    auto touch = [&](GameObject& who) {
        moveTo(who, kDeathZoneAt);
        frames(1);
        moveTo(who, {0.0f, 80.0f, 0.0f});
        frames(1);
    };
    touch(*player);
    touch(crate);
    seconds(1.0);
    // This second touch comes about one second after the first, inside the two-second window. The
    // contact is logged, but the line about stopping isn't repeated.
    touch(*player);
    EXPECT_TRUE(zone.calledRecently());
    EXPECT_EQ(Log::count("Stopping Animal"), 1u);
    EXPECT_EQ(Log::count("Player"), 2u);
    EXPECT_EQ(Log::count("Crate"), 1u);
    seconds(1.0);
    // By now just over two seconds have passed since the first touch but only about one since the
    // second. The window therefore runs from the first contact, and a repeat doesn't extend it.
    EXPECT_FALSE(zone.calledRecently());
    touch(*player);
    EXPECT_EQ(Log::count("Stopping Animal"), 2u);
    expectAt(*player, {0.0f, 80.0f, 0.0f}, "the zone moves nothing");
}

TEST_F(WorldHazardsTest, FarAwayObjectsGoBeyondTheirDistanceOnlyWhileTheCheckIsOn) {
    moveTo(*player, {});
    // Returns a reference that can be tested after the object is gone, which the two distance
    // checks below rely on.
    auto far = [&](const char* name, float x) {
        GameObject& obj = engine.createObject(name);
        obj.transform().setPosition({x, 0.0f, 0.0f});
        return Ref<GameObject>(&obj);
    };
    // One object sits exactly on the limit of 20 and the other 0.01 past it. The first is kept, so
    // the distance has to be greater than the limit, not equal to it.
    Ref<GameObject> atLimit = far("AtLimit", 20.0f);
    Ref<GameObject> beyond = far("Beyond", 20.01f);
    auto& keep = atLimit->addComponent<deleteItIfFarFromPlayer>();
    auto& go = beyond->addComponent<deleteItIfFarFromPlayer>();
    // The check is off until it is switched on, so even the object past the limit survives these
    // frames.
    frames(3);
    EXPECT_TRUE(atLimit);
    EXPECT_TRUE(beyond);
    keep.calculateDistance(true);
    go.calculateDistance(true);
    frames(1);
    EXPECT_TRUE(atLimit);
    EXPECT_FALSE(beyond);
    // Without a player the check waits.
    hub->Player = nullptr;
    // At 500 the object is far past its limit, yet it survives until the player is set again and
    // then goes on the very next frame.
    moveTo(*atLimit, {500.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_TRUE(atLimit);
    hub->Player = player;
    frames(1);
    EXPECT_FALSE(atLimit);
}

// The water with no hub, no controls and no message feed in the scene.
class LoneWaterTest : public EngineFixture {};

TEST_F(LoneWaterTest, MissingSingletonsSkipTheirStepWithOneLine) {
    GameObject& lakeObject = engine.createObject("Lake");
    lakeObject.addComponent<BoxCollider>().size = {10.0f, 2.0f, 10.0f};
    water& lake = lakeObject.addComponent<water>();
    int afterReset = 0;
    lake.afterResetingPlayerEvent.addListener([&afterReset] { ++afterReset; });
    GameObject& walker = body(engine, "Walker", "Player", {0.0f, 0.0f, 40.0f});
    GameObject& car = body(engine, "Car", "Vehicle", {0.0f, 0.0f, 50.0f});
    frames(1);
    // The lake was never moved, so the origin is its centre. The walker and the car enter it on
    // the same frame.
    walker.transform().setPosition({});
    car.transform().setPosition({});
    seconds(1.0);
    // The event after the reset is still raised although there is no hub to move the walker and no
    // feed to show the message.
    EXPECT_EQ(afterReset, 1);
    EXPECT_EQ(Log::count("no GameController"), 1u);
    EXPECT_EQ(Log::count("no PassengerMsgsController"), 1u);
    // The car stays in the water for the whole second, and still the missing controls are logged
    // once.
    EXPECT_EQ(Log::count("no UIManager"), 1u);
}

}  // namespace
}  // namespace ot::test
