/*
 * Swaps the on-foot player with a horse rider and back, and checks pose, health, activity and the
 * health display. The bridge picks the rider from the fight controller's category in a call
 * delayed by two seconds, and a mount before that is refused. Mounting hides the player and shows
 * the rider with half the health, and dismounting doubles what the rider has left. The hub and the
 * fight controller are static instances set by the fixture, and the tests clear or replace them to
 * see how the bridge refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Transform.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterHealthHud.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using Category = MyTargetController::PlayerCategory;

// A hub and a fight controller that never wake (their start-up builds a whole town), standing in
// as the scene's instances; the on-foot player and four riders with controllers that hold 300.
class PlayerAndHorseBridgeTest : public EngineFixture {
protected:
    PlayerAndHorseBridgeTest() {
        // Set before the two components are added, so that neither of them wakes.
        asleep.setActive(false);
        hub = &asleep.addComponent<GameController>();
        fighter = &asleep.addComponent<MyTargetController>();
        GameController::instance = hub;
        MyTargetController::instance = fighter;
        hub->Player = &player;
        character(player);
        for (GameObject* rider : riders) character(*rider);
        bridge.HorseRider_Assassin = &assassin;
        bridge.HorseRider_Katana = &katana;
        bridge.HorseRider_Ninja = &ninja;
        bridge.HorseRider_Sword = &sword;
        bridge.healthHud = &hud;
        // A pose away from the origin, so a rider found there must have been given it by the
        // mount.
        player.transform().setPosition({5.0f, 0.0f, 7.0f});
        player.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
        frames(1);
    }
    // Clears the static pointers before the engine that owns their objects goes away, so no later
    // test finds them dangling.
    ~PlayerAndHorseBridgeTest() override {
        GameController::instance = nullptr;
        MyTargetController::instance = nullptr;
    }

    // Gives an object a controller at full health. At 300 of 300, a mount that wrongly went
    // through would be plain to see as 150.
    static CharacterController& character(GameObject& object) {
        auto& controller = object.addComponent<CharacterController>();
        controller.setMaxHealth(300.0f);
        controller.setHealth(300.0f);
        return controller;
    }
    static float health(GameObject& object) { return object.getComponent<CharacterController>()->currentHealth(); }
    // The category is set before the wait because the bridge reads it when the delayed call runs,
    // not when the bridge starts.
    void chooseRider(Category category = Category::Assassin) {
        fighter->choosePlayer = category;
        seconds(PlayerAndHorseBridge::kSetRiderDelaySeconds);
    }

    GameObject& asleep = engine.createObject("Hub");
    GameObject& player = engine.createObject("Player");
    GameObject& assassin = engine.createObject("HorseRider_Assassin");
    GameObject& katana = engine.createObject("HorseRider_Katana");
    GameObject& ninja = engine.createObject("HorseRider_Ninja");
    GameObject& sword = engine.createObject("HorseRider_Sword");
    // The array holds the addresses of the four riders above and has to be declared after them.
    GameObject* riders[4] = {&assassin, &katana, &ninja, &sword};
    CharacterHealthHud& hud = engine.createObject("Hud").addComponent<CharacterHealthHud>();
    PlayerAndHorseBridge& bridge = engine.createObject("Bridge").addComponent<PlayerAndHorseBridge>();
    GameController* hub = nullptr;
    MyTargetController* fighter = nullptr;
};

TEST_F(PlayerAndHorseBridgeTest, TheRidersWaitOutOfTheWorldAndTheRiderIsChosenTwoSecondsInByCategory) {
    for (GameObject* rider : riders) EXPECT_FALSE(rider->activeSelf()) << rider->name();
    struct Case {
        int category;
        GameObject* rider;
    };
    // The value 7 is outside the four known categories and ends up with the sword rider, so an
    // unexpected category still gives a usable rider.
    for (const Case c : {Case{0, &assassin}, Case{1, &katana}, Case{2, &ninja}, Case{3, &sword}, Case{7, &sword}}) {
        fighter->choosePlayer = static_cast<Category>(c.category);
        // Called directly to skip the delay, and repeated to show that a later choice replaces the
        // earlier one.
        bridge.setRider();
        EXPECT_EQ(bridge.horseRider().get(), c.rider) << c.category;
        EXPECT_EQ(bridge.riderController.get(), c.rider->getComponent<CharacterController>()) << c.category;
        EXPECT_EQ(bridge.onFootController.get(), player.getComponent<CharacterController>());
    }
}

TEST_F(PlayerAndHorseBridgeTest, TheRiderIsChosenOnlyWhenTheDelayedCallRuns) {
    fighter->choosePlayer = Category::Ninja;
    // With the fixture's one frame this is about 1.92 seconds, still short of the two. The next
    // 0.2 seconds take it past.
    seconds(1.9);
    EXPECT_FALSE(bridge.horseRider());
    seconds(0.2);
    EXPECT_EQ(bridge.horseRider().get(), &ninja);
}

TEST_F(PlayerAndHorseBridgeTest, MountAndDismountCarryPoseAndHalfTheHealth) {
    chooseRider(Category::Katana);
    // One row is a full round trip: health on foot, the rider's after mounting, the rider's as
    // changed during the ride, and the health on foot after dismounting.
    struct Case {
        float onFoot;
        float rider;       // after mounting
        float riderLater;  // set while riding
        float back;        // after dismounting
    };
    // For 151 the half is 75.5, which is cut to 75 and doubles back to 150. In the fourth row the
    // rider has 75.5, and the fraction is dropped before doubling, so the result is 150 and not
    // 151. A health of 1 would halve to 0, so the rider is given 1 and the way back gives 2.
    const Case cases[] = {
        {200.0f, 100.0f, 100.0f, 200.0f}, {100.0f, 50.0f, 75.0f, 150.0f},
        {151.0f, 75.0f, 75.0f, 150.0f},   {151.9f, 75.0f, 75.5f, 150.0f},  // whole parts
        {1.0f, 1.0f, 1.0f, 2.0f},                                          // a rider at 0 would be dead
    };
    for (const Case& c : cases) {
        player.getComponent<CharacterController>()->setHealth(c.onFoot);
        bridge.setHorseRiderToWayfootPos();
        EXPECT_TRUE(bridge.isOnHorse);
        EXPECT_FALSE(player.activeSelf());
        EXPECT_TRUE(katana.activeSelf());
        EXPECT_FLOAT_EQ(health(katana), c.rider) << c.onFoot;
        EXPECT_FALSE(katana.getComponent<CharacterController>()->isDead()) << c.onFoot;
        EXPECT_TRUE(Vector3::approximately(katana.transform().position(), {5.0f, 0.0f, 7.0f}, 1e-4f));

        // Health and position are changed during the ride, so the checks below see the rider's
        // values carried over and not the player's old ones.
        katana.getComponent<CharacterController>()->setHealth(c.riderLater);
        katana.transform().setPosition({9.0f, 0.0f, 1.0f});
        bridge.setWayfootToHorseRiderPos();
        EXPECT_FALSE(bridge.isOnHorse);
        EXPECT_TRUE(player.activeSelf());
        EXPECT_FALSE(katana.activeSelf());
        EXPECT_FLOAT_EQ(health(player), c.back) << c.onFoot;
        EXPECT_TRUE(Vector3::approximately(player.transform().position(), {9.0f, 0.0f, 1.0f}, 1e-4f));
        // The next case expects the mount at the starting position again.
        player.transform().setPosition({5.0f, 0.0f, 7.0f});
    }
}

TEST_F(PlayerAndHorseBridgeTest, ASwapThatCannotBeDoneDoesNothingAtAll) {
    // Looks at everything a swap would change, health included, so a mount that stops halfway is
    // caught as well as one that goes through.
    auto untouched = [&](const char* when) {
        EXPECT_FALSE(bridge.isOnHorse) << when;
        EXPECT_TRUE(player.activeSelf()) << when;
        for (GameObject* rider : riders) EXPECT_FALSE(rider->activeSelf()) << when;
        EXPECT_FLOAT_EQ(health(player), 300.0f) << when;
    };
    bridge.setHorseRiderToWayfootPos();
    untouched("before the rider is chosen");
    EXPECT_TRUE(Log::contains("mount refused: no horse rider chosen yet"));

    // The instance is taken away before the delayed call comes due. The call finds no category to
    // choose by, and the rider stays unset.
    MyTargetController::instance = nullptr;
    seconds(2.1);
    EXPECT_TRUE(Log::contains("no fight controller to choose the horse rider by"));
    bridge.setHorseRiderToWayfootPos();
    untouched("without a fight controller");

    MyTargetController::instance = fighter;
    // Choosing the rider now leaves the missing player as the sole reason for the next refusal.
    bridge.setRider();
    hub->Player = nullptr;
    bridge.setHorseRiderToWayfootPos();
    untouched("without the on-foot player");

    hub->Player = &player;
    engine.destroy(assassin.getComponent<CharacterController>());
    // The destroyed controller needs a frame to be gone. The rider is then chosen again so that
    // the bridge no longer holds the old controller.
    frames(1);
    bridge.setRider();
    bridge.setHorseRiderToWayfootPos();
    untouched("without the rider's controller");
    EXPECT_TRUE(Log::contains("the horse rider has no character controller"));
}

TEST_F(PlayerAndHorseBridgeTest, TheHealthHudShowsWhicheverCharacterIsInPlay) {
    chooseRider();
    frames(1);
    EXPECT_EQ(hud.target.get(), player.getComponent<CharacterController>());
    bridge.setHorseRiderToWayfootPos();
    // The display picks up the new character on the next frame, not within the mount itself.
    frames(1);
    EXPECT_EQ(hud.target.get(), assassin.getComponent<CharacterController>());
    // Half of 300 is 150, while the rider's maximum stays at 300.
    EXPECT_EQ(hud.readout(), "150/300");
    bridge.setWayfootToHorseRiderPos();
    frames(1);
    EXPECT_EQ(hud.target.get(), player.getComponent<CharacterController>());
}

}  // namespace
}  // namespace ot::test
