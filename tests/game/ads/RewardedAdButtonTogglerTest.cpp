/*
 * Runs a toggler beside an ads manager in a simulated engine and checks that the reward buttons
 * follow whether an ad can play. The toggler polls at its interval, beginning at the first frame,
 * so a change in the ad's state reaches the buttons at a later check and not at once. Helpers
 * build both objects, and the tests step time between looks.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsCallerManager.h"
#include "game/ads/RewardedAdButtonToggler.h"
#include "platform/ads/AdsService.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class RewardedAdButtonTogglerTest : public EngineFixture {
protected:
    AdsService& ads = AdsService::of(engine);
    GameObject& first = engine.createObject("RewardButtonA");
    GameObject& second = engine.createObject("RewardButtonB");

    AdsCallerManager& makeManager() {
        GameObject& object = engine.instantiate([](Engine& e) -> GameObject& {
            GameObject& o = e.createObject("AdsCallerManager");
            o.addComponent<AdsCallerManager>().Android_RewardedAdwickIntestritialAdID = "unit/rewarded";
            return o;
        });
        return *object.getComponent<AdsCallerManager>();
    }
    RewardedAdButtonToggler& makeToggler(float interval = 1.0f) {
        GameObject& object = engine.instantiate([&](Engine& e) -> GameObject& {
            GameObject& o = e.createObject("Toggler");
            auto& t = o.addComponent<RewardedAdButtonToggler>();
            // The empty slot in the middle must be skipped: second, which comes after it, is still
            // expected to change.
            t.buttonsToToggle = {Ref<GameObject>(first), Ref<GameObject>(), Ref<GameObject>(second)};
            t.checkInterval = interval;
            return o;
        });
        return *object.getComponent<RewardedAdButtonToggler>();
    }
    // Not the opposite of hidden(): with one button on and one off both return false, so a
    // half-done switch fails either check.
    bool shown() const { return first.activeSelf() && second.activeSelf(); }
    bool hidden() const { return !first.activeSelf() && !second.activeSelf(); }
};

TEST_F(RewardedAdButtonTogglerTest, WithoutAManagerItLogsOnceSwitchesOffAndLeavesTheButtons) {
    // The buttons start in different states, so forcing them either on or off would be noticed.
    first.setActive(false);
    RewardedAdButtonToggler& toggler = makeToggler();
    seconds(3.0);
    EXPECT_EQ(Log::count("AdsCallerManager instance not found."), 1u);
    EXPECT_FALSE(toggler.enabled());
    EXPECT_FALSE(toggler.isInvoking());
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}

TEST_F(RewardedAdButtonTogglerTest, TheButtonsShowOnlyWhileARewardedAdCanPlay) {
    ads.settings().rewardSeconds = 1.0;
    ads.settings().openSeconds = 3.0;
    AdsCallerManager& manager = makeManager();
    makeToggler();
    frames(1);
    EXPECT_TRUE(hidden()) << "checked at the first frame, nothing loaded yet";
    // Loaded at about 1 s; the next check is at 1 s or 2 s.
    seconds(2.1);
    EXPECT_TRUE(shown());
    // Shown at about 2.1 s, so the next ad is loaded near 6.6 s. The buttons are still hidden at
    // 6.1 s, and the check near 7 s turns them on before the last look at 7.1 s.
    manager.ShowRewardedInterstitialAd(nullptr);
    seconds(1.0);
    EXPECT_TRUE(hidden()) << "a shown ad cannot play again";
    // Reward at 1 s (its reload finds the ad still open), close at 3 s, reload at 4 s, loaded at 4.5 s.
    seconds(3.0);
    EXPECT_TRUE(hidden());
    seconds(1.0);
    EXPECT_TRUE(shown()) << "at the first check after the load";
}

TEST_F(RewardedAdButtonTogglerTest, WithNoAdEverLoadedTheButtonsStayHidden) {
    // Set before the manager exists, so its first load already finds no ad.
    ads.settings().rewarded.outcome = LoadOutcome::NoFill;
    makeManager();
    RewardedAdButtonToggler& toggler = makeToggler(1.0f);
    frames(1);
    EXPECT_TRUE(hidden());
    // Availability has not changed here, so a toggler that acted only on changes would leave this
    // button on.
    second.setActive(true);
    seconds(1.05);
    EXPECT_TRUE(hidden()) << "every check sets every button";
    seconds(10.0);
    EXPECT_TRUE(hidden());
    EXPECT_FALSE(toggler.available());
}

TEST_F(RewardedAdButtonTogglerTest, ANonPositiveIntervalIsRefusedOnceAndTheFirstCheckStillRuns) {
    makeManager();
    RewardedAdButtonToggler& toggler = makeToggler(0.0f);
    frames(1);
    EXPECT_EQ(Log::count("checkInterval must be above 0"), 1u);
    EXPECT_TRUE(hidden());
    first.setActive(true);
    seconds(3.0);
    EXPECT_TRUE(first.activeSelf()) << "no further checks";
    EXPECT_FALSE(toggler.isInvoking());
}

}  // namespace
}  // namespace ot::test
