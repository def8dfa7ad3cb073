/*
 * Checks what the ad scheduler pays out once a rewarded ad has been watched. A request stores a
 * reward number, and the later grant reads that number to pay cash or revive the player and to
 * show a message. No ad manager exists here, so the tests call the grant themselves, and they read
 * the results from the wallet, the player's controller and the open toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/character/CharacterController.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A town with the ad scheduler and what its rewards pay through: the hub, the wallet, the effects.
class AdsShowerRewardsTest : public EngineFixture {
protected:
    // The templates, the scene and the stored cash are set up before the load, so that the town's
    // components find them when they start.
    AdsShowerRewardsTest() {
        registerModalWindowTemplates(engine.resources());
        engine.scenes().registerScene(1, "Town", [](Engine& e) {
            GameObject& effects = e.createObject("Feedbacks");
            effects.addComponent<MMAllFeedBacksManager>().notificationSound =
                &e.createObject("Notification", &effects).addComponent<FeedbackPlayer>();
            e.createObject("Wallet").addComponent<ComboPointsController>();
            e.createObject("AdsShower_I").addComponent<AdsShower_I>();
            GameController& hub = e.createObject("GameController").addComponent<GameController>();
            // The hub makes its player from this template. The controller is added here because
            // the tests hurt, revive and inspect the player through it.
            hub.AllPlayers = {[](Engine& en) -> GameObject& {
                GameObject& player = en.createObject("Player");
                player.addComponent<CharacterController>();
                return player;
            }};
        });
        engine.prefs().setInt("Cash", 1000);
        engine.scenes().loadScene(1);
        frames(2);
    }

    AdsShower_I& ads() { return *AdsShower_I::instance; }
    int cash() { return ComboPointsController::instance->cash; }
    CharacterController& body() { return *GameController::instance->Player->getComponent<CharacterController>(); }
    // Gives header and body as one string, or "none" when no toast is open, so a missing toast
    // shows up as a plain mismatch.
    std::string toastText() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        auto* toast = object ? object->getComponent<ToastModalWindow>() : nullptr;
        return toast ? toast->Header() + " / " + toast->Body() : "none";
    }
};

TEST_F(AdsShowerRewardsTest, EachOfferPaysItsRewardAndItsMessageComesAtOnceOrHalfARealSecondLaterEvenPaused) {
    struct Case {
        // A pointer to a member function, so each row can name its own request. The brackets
        // around (ads().*c.request) are needed because a call binds tighter than the .* operator.
        void (AdsShower_I::*request)();
        int number;
        int cashGained;
        bool revives;
        bool messageAtOnce;
        std::string message;
    };
    const std::vector<Case> cases{
        {&AdsShower_I::showRewaredAdToGetFreeCash, 2, 100, false, false,
         "Reward / You got free 100$ into your account."},
        {&AdsShower_I::showRewaredAdToRevivePlayer, 3, 0, true, false,
         "Revived / Player health refilled to max level."},
        {&AdsShower_I::showRewaredAdToDoubeTheReward, 5, 100, false, true,
         "Double Reward / More reward added into your account."},
    };
    for (const Case& c : cases) {
        // The player is killed in each round, so that only the revive offer may bring them back
        // and the other two must leave them dead.
        body().takeDamage(1000.0f);
        ASSERT_TRUE(body().isDead());
        // A marker toast: as long as it is still shown, the reward's message has not come. The
        // text is given first and the header second, hence "Before / before".
        GameController::instance->ShowToastMessage("before", "Before");
        (ads().*c.request)();
        EXPECT_EQ(ads().rewardNo, c.number);
        const int before = cash();
        // With game time stopped, a delay counted in game seconds would never end, so a late
        // message has to count real ones.
        engine.clock().setTimeScale(0.0f);
        ads().rewardedAdWatchedSucessfully();
        // Cash and revival are checked before any time passes: only the message may be late.
        EXPECT_EQ(cash() - before, c.cashGained) << c.number;
        EXPECT_EQ(!body().isDead(), c.revives) << c.number;
        EXPECT_EQ(toastText(), c.messageAtOnce ? c.message : "Before / before") << c.number;
        seconds(0.45);
        EXPECT_EQ(toastText(), c.messageAtOnce ? c.message : "Before / before") << c.number;
        // 0.45 + 0.1 = 0.55 s, just past the half second, while the check before it fell just
        // short.
        seconds(0.1);
        EXPECT_EQ(toastText(), c.message) << c.number;
        engine.clock().setTimeScale(1.0f);
        // Brings the player back to life for the next round, whose first step is to kill them
        // again.
        body().resetHealth();
    }
}

TEST_F(AdsShowerRewardsTest, RequestsWithoutAnAdManagerStillChangeTheRewardNumber) {
    ads().showRewaredAdToRevivePlayer();
    // The number is stored although no ad can be shown, so a later grant would still pay this
    // reward.
    EXPECT_EQ(ads().rewardNo, 3);
    EXPECT_EQ(Log::count("AdsCallerManager instance not found."), 1u);
}

TEST_F(AdsShowerRewardsTest, AGrantTwicePaysTwiceAndAGrantBeforeAnyRequestIsRewardZeroWhichPaysNothingHere) {
    const int start = cash();
    // Without a request the number is still 0, the stamina upgrade. With no StatsUpgrader in the
    // town it only logs a line and leaves the cash alone.
    ads().rewardedAdWatchedSucessfully();
    EXPECT_EQ(cash(), start);
    EXPECT_TRUE(Log::contains("no StatsUpgrader; the stamina upgrade is not granted"));
    ads().showRewaredAdToGetFreeCash();
    ads().rewardedAdWatchedSucessfully();
    // A grant does not use up the request: the number stays at 2, so two grants pay 100 each.
    ads().rewardedAdWatchedSucessfully();
    EXPECT_EQ(cash(), start + 200);
}

TEST_F(AdsShowerRewardsTest, AGrantStartsTheInterstitialWaitAgain) {
    // Six seconds of the wait are used up before the grant. Had it not started again, the timer
    // would be due about 4 s later; instead it is still off 9.9 s after the grant and on at 10.1.
    seconds(6.0);
    ads().showRewaredAdToDoubeTheReward();
    ads().rewardedAdWatchedSucessfully();
    seconds(9.9);
    EXPECT_FALSE(ads().startTimer);
    seconds(0.2);
    EXPECT_TRUE(ads().startTimer);
}

}  // namespace
}  // namespace ot::test
