/*
 * Runs a small town around a GameController and checks the services it offers: toasts, revival,
 * bonus cash, achievement links, phone orders, the death hook and leaving the scene. enterTown
 * loads the scene that buildTown fills, and tests read the outcome from the wallet, the
 * preferences, the log and the raise counts of shared events. Those events and the two counters
 * belong to the fixture, so they keep counting across scene loads. Many services finish on a
 * timer, so tests check just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementController.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hub/MyEventCaller.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/character/CharacterController.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/fx/TextParticle.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr int kTown = 1;
constexpr int kMenu = 0;

// Copies the name into the returned template, because the call that creates the object comes after
// the argument has gone out of scope.
Template named(const std::string& name) {
    return [name](Engine& e) -> GameObject& { return e.createObject(name); };
}

// A town with the hub and what its services reach: the effects, the wallet and the ad scheduler.
class GameControllerServicesTest : public EngineFixture {
protected:
    GameControllerServicesTest() {
        registerModalWindowTemplates(engine.resources());
        engine.scenes().registerScene(kMenu, "Menu", [](Engine& e) { e.createObject("MenuMarker"); });
        engine.scenes().registerScene(kTown, "Town", [this](Engine& e) { buildTown(e); });
    }

    // Runs on every load of the town, so each visit or restart gets a new hub, wallet and ad
    // scheduler, while townBuilds counts how often that happened.
    void buildTown(Engine& e) {
        ++townBuilds;
        GameObject& effects = e.createObject("Feedbacks");
        auto& manager = effects.addComponent<MMAllFeedBacksManager>();
        manager.notificationSound = &e.createObject("Notification", &effects).addComponent<FeedbackPlayer>();

        auto& wallet = e.createObject("Wallet").addComponent<ComboPointsController>();
        wallet.cashUpdatedEvent = &cashUpdated;
        e.createObject("AdsShower_I").addComponent<AdsShower_I>();

        GameController& hub = e.createObject("GameController").addComponent<GameController>();
        // The hub gets one template and creates the player itself, so tests reach the player
        // through hub.Player.
        hub.AllPlayers = {[](Engine& en) -> GameObject& {
            GameObject& player = en.createObject("Player");
            player.setTag("Player");
            player.addComponent<CharacterController>();
            return player;
        }};
        hub.showLoadingEvent = &showLoading;
        hub.showPlayerUiEvent = &showPlayerUi;
        hub.playerRevicedSucessfully = &revived;
        // The list sizes set the valid order numbers: cars 0 to 2, the single bike 0, and guns 0
        // and 1.
        hub.cars = {named("Car0"), named("Car1"), named("Car2")};
        hub.bikes = {named("Bike0")};
        hub.Guns = {named("Gun0"), named("Gun1")};
        hub.bonusCashText = [](Engine& en) -> GameObject& {
            GameObject& text = en.createObject("BonusCashText");
            text.addComponent<TextParticle>();
            return text;
        };
        // deaths counts what the hub passes on, not what the character reports; the two differ
        // until the hub has hooked the character.
        hub.PlayerDeadEvent.addListener([this] { ++deaths; });
    }

    // Loads the town and lets it run its first frame.
    GameController& enterTown() {
        // The returned hub lives as long as this town. After another load, callers take the hub
        // from the instance or from a new enterTown.
        engine.scenes().loadScene(kTown);
        frames(2);
        return *GameController::instance;
    }

    CharacterController& body(GameController& hub) { return *hub.Player->getComponent<CharacterController>(); }
    ComboPointsController& wallet() { return *ComboPointsController::instance; }
    int notifications() { return MMAllFeedBacksManager::instance->notificationSound->playCount(); }

    ToastModalWindow* toast() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        return object ? object->getComponent<ToastModalWindow>() : nullptr;
    }
    // A replaced toast can still be listed among the roots while it is marked for removal, so
    // marked ones are left out and only toasts still in force are counted.
    std::size_t liveToasts() const {
        std::size_t n = 0;
        for (GameObject* root : engine.roots()) n += root->name() == "ToastModalWindow" && !root->marked();
        return n;
    }

    // Assets are shared by name, so these references stay the same through every load. Their raise
    // counts add up as well, which is why some tests compare with a count taken beforehand.
    GameEvent& cashUpdated = engine.assets().getOrCreate<GameEvent>("cashUpdatedEvent");
    GameEvent& showLoading = engine.assets().getOrCreate<GameEvent>("showLoadingEvent");
    GameEvent& showPlayerUi = engine.assets().getOrCreate<GameEvent>("showPlayerUiEvent");
    GameEvent& revived = engine.assets().getOrCreate<GameEvent>("playerRevicedSucessfully");
    int townBuilds = 0;
    int deaths = 0;
};

// ---- toasts ----

TEST_F(GameControllerServicesTest, ASecondToastReplacesTheFirstAtOnceAndStaysEightSeconds) {
    GameController& hub = enterTown();
    hub.ShowToastMessage("first body", "First");
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->Header(), "First");
    EXPECT_FLOAT_EQ(toast()->Delay(), 8.0f);
    EXPECT_TRUE(toast()->Ignorable());
    seconds(2.0);
    hub.ShowToastMessage("second body");
    EXPECT_EQ(liveToasts(), 1u);
    // Without a header argument the toast is titled "Objective".
    EXPECT_EQ(toast()->Header(), "Objective");
    EXPECT_EQ(toast()->Body(), "second body");
    // This is 9.9 s after the first toast and 7.9 s after the second. A leftover timer from the
    // first would have closed the display by now, so the second has eight seconds of its own.
    seconds(7.9);
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->Body(), "second body");
    seconds(0.2);
    EXPECT_FALSE(toast());
}

TEST_F(GameControllerServicesTest, AToastAfterTheLastClosedItselfJustShows) {
    GameController& hub = enterTown();
    hub.ShowToastMessage("old", "Old");
    // Slightly longer than the toast's eight seconds, so it has closed itself before the next
    // request.
    seconds(8.1);
    ASSERT_FALSE(toast());
    hub.ShowToastMessage("new", "New");
    EXPECT_FALSE(hub.t);  // nothing was found to delete
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->Header(), "New");
}

TEST_F(GameControllerServicesTest, MyEventCallerRelaysItsEventsAndShowsTaskToasts) {
    enterTown();
    GameObject& obj = engine.createObject("Caller");
    // Added to an inactive object, the caller must hold back its start event; the three frames
    // below give it the chance to fire too early.
    obj.setActive(false);
    auto& caller = obj.addComponent<MyEventCaller>();
    int atStart = 0;
    int triggered = 0;
    caller.eventToCallAtStart.addListener([&] { ++atStart; });
    caller.eventToCallWhenTriggered.addListener([&] { ++triggered; });
    frames(3);
    EXPECT_EQ(atStart, 0);  // waits for its object's first activation
    obj.setActive(true);
    frames(1);
    // Switching the object off and on again shows that the start event belongs to the first
    // activation and is not repeated.
    obj.setActive(false);
    obj.setActive(true);
    frames(1);
    EXPECT_EQ(atStart, 1);

    caller.showToastMsg("Find the well");
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->Header(), "Task");
    EXPECT_EQ(toast()->Body(), "Find the well");

    caller.callThisEventAndDeleteObj();
    EXPECT_EQ(triggered, 1);
    // The object is marked for removal during the call itself, right after its event ran, so the
    // mark can be read without a frame in between.
    EXPECT_TRUE(obj.marked());
}

TEST_F(GameControllerServicesTest, MyEventCallerWithoutAHubSaysSo) {
    // No town is loaded here, so there is no hub, and the log line has to name the text that was
    // lost.
    GameObject& obj = engine.createObject("Caller");
    obj.addComponent<MyEventCaller>().showToastMsg("Hello");
    EXPECT_TRUE(Log::contains("GameController instance not found; toast \"Hello\" not shown"));
}

// ---- revive ----

TEST_F(GameControllerServicesTest, ReviveForCashNeedsStrictlyMoreThanThePrice) {
    struct Case {
        int cash;
        bool revived;
        int cashAfter;
        const char* header;
        const char* body;
    };
    // The price is 2000, and a balance of exactly 2000 is refused. With 2001 the revival goes
    // through and leaves 1.
    const Case cases[] = {
        {2000, false, 2000, "Low Balance!", "First earn some cash by playing game."},
        {2001, true, 1, "Revived", "2000$ deducted from your account."},
        {0, false, 0, "Low Balance!", "First earn some cash by playing game."},
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored and sets the cash before the town loads, since the
        // new wallet takes its balance from the preferences.
        engine.prefs().deleteAll();
        engine.prefs().setInt("Cash", c.cash);
        GameController& hub = enterTown();
        // Waits past the first second, after which the hub listens for the player's death.
        seconds(1.1);
        body(hub).takeDamage(1000.0f);
        ASSERT_TRUE(body(hub).isDead());
        const Vector3 at = hub.Player->transform().position();
        const int soundsBefore = notifications();

        hub.playerReviveByCash();
        EXPECT_EQ(wallet().cash, c.cashAfter) << c.cash;
        EXPECT_EQ(engine.prefs().getInt("Cash"), c.cashAfter) << c.cash;
        ASSERT_TRUE(toast()) << c.cash;
        EXPECT_EQ(toast()->Header(), c.header) << c.cash;
        EXPECT_EQ(toast()->Body(), c.body) << c.cash;
        EXPECT_EQ(!body(hub).isDead(), c.revived) << c.cash;
        // A paid revival lifts the player by 10 from where it died; a refused one leaves it in
        // place.
        EXPECT_EQ(hub.Player->transform().position().y, at.y + (c.revived ? 10.0f : 0.0f)) << c.cash;
        EXPECT_EQ(notifications(), soundsBefore + (c.revived ? 1 : 0)) << c.cash;
        // Leaving for the menu takes this town down, so the next case starts with a living player
        // and no toast.
        engine.scenes().loadScene(kMenu);
        frames(2);
    }
}

TEST_F(GameControllerServicesTest, ARevivesLateStepRunsOnceASecondAfterTheLastRevive) {
    GameController& hub = enterTown();
    seconds(1.1);
    body(hub).takeDamage(1000.0f);
    EXPECT_EQ(deaths, 1);
    hub.revivePlayerNow();
    EXPECT_FLOAT_EQ(body(hub).currentHealth(), body(hub).maxHealth());
    // The second revival comes while the first one's late step is pending. At 0.9 s after it, 1.4
    // s after the first, nothing has been raised, so the wait began anew.
    seconds(0.5);
    hub.revivePlayerNow();
    seconds(0.9);
    EXPECT_EQ(showPlayerUi.timesRaised(), 0);
    EXPECT_EQ(revived.timesRaised(), 0);
    seconds(0.2);
    EXPECT_EQ(showPlayerUi.timesRaised(), 1);
    EXPECT_EQ(revived.timesRaised(), 1);
    // Both revivals lifted the player, 10 + 10, although they share one late step.
    EXPECT_EQ(hub.Player->transform().position().y, 20.0f);
    // Two more seconds would expose a second late step left over from the earlier revival.
    seconds(2.0);
    EXPECT_EQ(revived.timesRaised(), 1);

    // The hook is attached again: the next death reaches the scene once.
    body(hub).takeDamage(1000.0f);
    EXPECT_EQ(deaths, 2);
}

// ---- bonus cash ----

TEST_F(GameControllerServicesTest, BonusCashFloatsOnThePlayerForTwoSecondsAndPays) {
    engine.prefs().setInt("Cash", 40);
    GameController& hub = enterTown();
    hub.Player->transform().setPosition({5.0f, 0.0f, 5.0f});
    // The scripted values replace the random offset: the float 1.2 becomes the height and the
    // integer 1 the sideways shift, as the offset check below shows.
    engine.random().scriptFloat(1.2f);
    engine.random().scriptInt(1);
    hub.createBonusCashEffect(250);
    // 40 + 250 = 290, in the wallet and in the preferences at once, without waiting for the text
    // to disappear.
    EXPECT_EQ(wallet().cash, 290);
    EXPECT_EQ(engine.prefs().getInt("Cash"), 290);
    GameObject* effect = engine.findActive("BonusCashText");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform().parent(), &hub.Player->transform());
    EXPECT_EQ(effect->getComponent<TextParticle>()->playedText(), "+250 $");
    const Vector3 offset = effect->transform().position() - hub.Player->transform().position();
    EXPECT_NEAR(offset.x, 1.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 1.2f, 1e-4f);

    hub.Player->transform().translate({0.0f, 0.0f, 3.0f});  // it goes with the player
    // The player started at z = 5 and moved by 3; the text is its child and so arrives at 8 too.
    EXPECT_NEAR(effect->transform().position().z, 8.0f, 1e-4f);
    // Together with the next wait this brackets the two-second life: present at 1.9 s, gone at 2.1
    // s.
    seconds(1.9);
    EXPECT_TRUE(engine.findActive("BonusCashText"));
    seconds(0.2);
    EXPECT_FALSE(engine.findActive("BonusCashText"));
}

TEST_F(GameControllerServicesTest, BonusCashRandomOffsetStaysInItsRanges) {
    GameController& hub = enterTown();
    // No frame runs inside the loop, so earlier texts stay attached to the player, and the newest
    // is taken from the end of the list.
    for (int i = 0; i < 40; ++i) {
        hub.createBonusCashEffect(1);
        std::vector<GameObject*> copies;
        for (Transform* child : hub.Player->transform().children()) {
            if (child->gameObject().name() == "BonusCashText" && !child->gameObject().marked())
                copies.push_back(&child->gameObject());
        }
        const Vector3 local = copies.back()->transform().localPosition();
        EXPECT_GE(local.y, 0.9f);
        EXPECT_LE(local.y, 1.5f);
        // The sideways shift is drawn as a whole number, so just three exact values are possible,
        // while the height may be anything from 0.9 to 1.5.
        EXPECT_TRUE(local.x == -1.0f || local.x == 0.0f || local.x == 1.0f) << local.x;
    }
    // Forty payments of 1 add up to 40, so overlapping effects do not swallow one another's cash.
    EXPECT_EQ(wallet().cash, 40);
}

// ---- achievements ----

TEST_F(GameControllerServicesTest, AchievementLinksNeedTheAchievementsController) {
    GameController& hub = enterTown();
    hub.unlockAchievement("id3");  // no controller: dropped
    hub.showAchievementMenu();

    GameObject& screen = engine.createObject("Achievements");
    GameObject& panel = engine.createObject("AchievementPanel", &screen);
    panel.setActive(false);
    // The screen is off while its panel is assigned, so the controller becomes active with the
    // panel already known; the panel itself starts hidden, so the request must be what opens it.
    screen.setActive(false);
    screen.addComponent<AchievementController>().achievementPanel = &panel;
    screen.setActive(true);
    hub.showAchievementMenu();
    EXPECT_TRUE(panel.activeSelf());
    hub.unlockAchievement("id3");  // a report changes nothing
}

TEST_F(GameControllerServicesTest, TheAchievementsButtonSaysWhyItShowsNothing) {
    GameController& hub = enterTown();
    hub.showAchievementMenu();
    EXPECT_EQ(Log::count("no achievements screen; nothing to show"), 1u);

    GameObject& screen = engine.createObject("Achievements");
    // The controller exists this time but has no panel, which is a different reason and gets its
    // own message.
    screen.addComponent<AchievementController>();
    hub.showAchievementMenu();
    EXPECT_EQ(Log::count("the achievements screen has no panel; nothing to show"), 1u);
}

// ---- phone orders ----

TEST_F(GameControllerServicesTest, EachOrderCreatesTheItemItNamesInFrontOfThePlayer) {
    GameController& hub = enterTown();
    GameObject& cameraObject = engine.createObject("MainCamera");
    cameraObject.setTag(Camera::kMainCameraTag);
    cameraObject.addComponent<Camera>();
    // A yaw of 90 degrees makes +x the way ahead. From the player at (1, 0, 2) the car must appear
    // 8 units ahead and 5 up, at (9, 5, 2), without taking over the camera's rotation.
    cameraObject.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // looking along +x
    hub.Player->transform().setPosition({1.0f, 0.0f, 2.0f});

    hub.createCarInFrontOfPlayer(2);
    seconds(0.5);
    hub.createGunInFrontOfPlayer(0);
    hub.createBikeInFrontOfPlayer(0);
    // The shared number now holds the latest order, 0, although the car order for number 2 is
    // still waiting. Car2 must appear all the same, so a pending order may not read its number
    // from here on delivery.
    EXPECT_EQ(hub.ind, 0);
    // The car order is now 1.7 s old and delivered; the gun order, 1.2 s old, is not. Half a
    // second later the gun and the bike are there too.
    seconds(1.2);
    GameObject* car = engine.findActive("Car2");
    ASSERT_TRUE(car);
    EXPECT_FALSE(engine.findActive("Car0"));
    EXPECT_FALSE(engine.findActive("Gun0"));
    EXPECT_NEAR(car->transform().position().x, 9.0f, 1e-4f);
    EXPECT_NEAR(car->transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(car->transform().position().z, 2.0f, 1e-4f);
    EXPECT_EQ(car->transform().rotation(), Quaternion::identity());
    seconds(0.5);
    EXPECT_TRUE(engine.findActive("Gun0"));
    EXPECT_TRUE(engine.findActive("Bike0"));
}

TEST_F(GameControllerServicesTest, TwoOrdersOfOneKindEachCreateTheirOwnItem) {
    GameController& hub = enterTown();
    hub.createCarInFrontOfPlayer(1);
    seconds(0.3);
    // Placed 0.3 s after the first order and before its delivery, this one must neither replace
    // nor cancel it.
    hub.createCarInFrontOfPlayer(0);
    seconds(2.0);
    EXPECT_TRUE(engine.findActive("Car1"));
    EXPECT_TRUE(engine.findActive("Car0"));
    // This town has no main camera; the hub reports that and creates the cars anyway.
    EXPECT_TRUE(Log::contains("no main camera"));
}

TEST_F(GameControllerServicesTest, AnOrderOutsideItsListCreatesNothingAndSaysSo) {
    GameController& hub = enterTown();
    const std::size_t before = engine.objectCount();
    // Two guns have the numbers 0 and 1, so 2 is just past the end, and -1 lies below the bike
    // list. The unchanged object count after two seconds shows that nothing was queued either.
    hub.createGunInFrontOfPlayer(2);
    hub.createBikeInFrontOfPlayer(-1);
    seconds(2.0);
    EXPECT_EQ(engine.objectCount(), before);
    EXPECT_TRUE(Log::contains("no gun number 2 among 2; nothing created"));
    EXPECT_TRUE(Log::contains("no bike number -1 among 1; nothing created"));
    // Calls the delivery step directly with nothing ordered, which must end in a message and not
    // in a car.
    hub.createCar();  // no order pending
    EXPECT_TRUE(Log::contains("no car order is pending"));
}

// ---- the death hook ----

TEST_F(GameControllerServicesTest, ADeathInTheFirstSecondReachesNoHandler) {
    GameController& hub = enterTown();
    seconds(0.9);
    body(hub).takeDamage(1000.0f);
    EXPECT_EQ(deaths, 0);
    // The player is dead from the unheard hit and has to be restored, or the next damage would not
    // be a new death.
    body(hub).resetHealth();
    // This passes the one-second mark, at which the hub attaches its handler.
    seconds(0.2);
    body(hub).takeDamage(1000.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(GameControllerServicesTest, TheHookIsTheOnlyRunTimeListenerAndLeavesWiredActions) {
    GameController& hub = enterTown();
    GameObject& witness = engine.createObject("Witness");
    witness.setActive(false);
    // A wired action and a listener added at run time are kept apart: the wired one switches the
    // witness on and has to survive addDeadEvent.
    body(hub).onDead.wire(witness, "setActive", true);
    int strangers = 0;
    body(hub).onDead.addListener([&] { ++strangers; });
    // Hooking clears the run-time listeners before adding its own, so the stranger is dropped and
    // two calls still leave one handler. Otherwise one death would be counted twice.
    hub.addDeadEvent();
    hub.addDeadEvent();
    body(hub).takeDamage(1000.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(strangers, 0);
    EXPECT_TRUE(witness.activeSelf());
    EXPECT_EQ(body(hub).onDead.listenerCount(), 1u);
}

// ---- leaving the scene ----

TEST_F(GameControllerServicesTest, RestartAndMenuAskForTheAdShowLoadingAndChangeSceneASecondLater) {
    // The member function pointer lets one loop drive both exits. A restart builds the town a
    // second time; the menu exit leaves it at one build.
    struct Case {
        const char* what;
        void (GameController::*leave)();
        int scene;
        int townBuilds;
    };
    const Case cases[] = {
        {"restart", &GameController::restartGame, kTown, 2},
        {"menu", &GameController::mainMenu, kMenu, 1},
    };
    for (const Case& c : cases) {
        // Both the build count and the preferences are reset, so a stored PlayerX at the end can
        // come only from this round.
        townBuilds = 0;
        engine.prefs().deleteAll();
        GameController& hub = enterTown();
        seconds(3.0);
        // The raise count carries over from the previous round, so only the difference made by
        // leaving is checked.
        const int loadingBefore = showLoading.timesRaised();
        const int sounds = notifications();
        (hub.*c.leave)();
        EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 1) << c.what;
        EXPECT_EQ(engine.prefs().getString("AdLocation"), "LevelClear") << c.what;
        // The ad request is still a pending timed call on the scheduler at this point; leaving
        // only sets it going.
        EXPECT_TRUE(AdsShower_I::instance->isInvoking("startTimerFun")) << c.what;
        EXPECT_EQ(notifications(), sounds + 1) << c.what;
        EXPECT_EQ(showLoading.timesRaised(), loadingBefore + 1) << c.what;
        // No load has begun at 0.95 s. The next 0.1 s passes the one-second mark, and the extra
        // frame lets the requested scene become active.
        seconds(0.95);
        EXPECT_FALSE(engine.scenes().loading()) << c.what;
        seconds(0.1);
        frames(1);
        EXPECT_EQ(engine.scenes().activeScene(), c.scene) << c.what;
        EXPECT_EQ(townBuilds, c.townBuilds) << c.what;
        EXPECT_TRUE(engine.prefs().hasKey("PlayerX")) << c.what;  // the old hub saved the pose
        engine.scenes().loadScene(kMenu);
        frames(2);
    }
}

TEST_F(GameControllerServicesTest, ASecondRequestWhileLeavingDoesNothingMore) {
    GameController& hub = enterTown();
    const int loadingBefore = showLoading.timesRaised();
    hub.restartGame();
    seconds(0.5);
    // The first request had stored 1. Writing 0 by hand makes a repeated ad request visible,
    // because it would set the value to 1 again.
    engine.prefs().setInt("LvlCompleteAdCallDB", 0);
    hub.restartGame();
    hub.mainMenu();
    EXPECT_EQ(showLoading.timesRaised(), loadingBefore + 1);
    EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 0);
    EXPECT_TRUE(hub.sceneChangeUnderway());
    // The time is counted from the first request: 0.5 + 0.6 s is enough, so the later calls did
    // not restart the wait, and the town wins over the menu.
    seconds(0.6);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene(), kTown);
    EXPECT_EQ(townBuilds, 2);
    EXPECT_FALSE(GameController::instance->sceneChangeUnderway());  // the new hub starts afresh
}

TEST_F(GameControllerServicesTest, ThePausedGameHoldsTheSceneChange) {
    GameController& hub = enterTown();
    hub.mainMenu();
    // The delay runs on scaled time, so five seconds at scale 0 do not advance it. After the scale
    // returns to 1 it still needs its full second.
    engine.clock().setTimeScale(0.0f);
    seconds(5.0);
    EXPECT_EQ(engine.scenes().activeScene(), kTown);
    engine.clock().setTimeScale(1.0f);
    seconds(1.1);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene(), kMenu);
}

TEST_F(GameControllerServicesTest, LeavingWithoutTheSchedulerStillChangesScene) {
    GameController& hub = enterTown();
    // The scheduler is removed and a frame run before leaving, so the hub finds none; the restart
    // must go on without the ad and build the town again.
    engine.destroy(&AdsShower_I::instance->gameObject());
    frames(1);
    hub.restartGame();
    EXPECT_TRUE(Log::contains("no AdsShower_I; leaving without an interstitial"));
    seconds(1.1);
    frames(1);
    EXPECT_EQ(townBuilds, 2);
}

}  // namespace
}  // namespace ot::test
