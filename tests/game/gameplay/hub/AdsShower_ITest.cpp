/*
 * Runs the ad scheduler through game time and checks when its countdown starts, what the label
 * shows and when it asks for an interstitial. A cycle is a quiet wait, a visible countdown and a
 * request, whose own reset begins the next wait. The tests disturb that cycle with resetTimer,
 * showAd, a stopped clock and the adsRemoved preference. A request is seen as a flag in the
 * preference store, which stays up until a test takes it down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class AdsShower_ITest : public EngineFixture {
protected:
    // Both durations must be set while the object is inactive, because activation begins the first
    // wait. The defaults make a cycle of 10 + 10 = 20 seconds.
    AdsShower_I& makeScheduler(float countdown = 10.0f, float wait = 10.0f) {
        GameObject& obj = engine.createObject("AdsShower_I");
        obj.setActive(false);
        auto& ads = obj.addComponent<AdsShower_I>();
        label = &engine.createObject("AdTimerText", &obj).addComponent<Text>();
        ads.myCashText = label;
        ads.time = countdown;
        ads.adShowAfterTime = wait;
        // The time is rounded to whole seconds, so a start one frame late, at about 10.02, still
        // reads as "show at 10".
        ads.showAdTimerEvent.addListener([this] { events.push_back("show at " + now()); });
        ads.hideAdTimerEvent.addListener([this] { events.push_back("hide at " + now()); });
        obj.setActive(true);
        return ads;
    }

    std::string now() const { return AdsShower_I::wholeSeconds(engine.clock().time()); }
    int requestFlag() { return engine.prefs().getInt("LvlCompleteAdCallDB"); }

    // Steps until the interstitial flag goes up, taking it down as the ad service would; the game
    // time of the request, or -1 when none came within `limit` seconds.
    double secondsUntilRequest(double limit) {
        const double start = engine.clock().time();
        // The limit is measured in game time, so the clock must be running: with a time scale of 0
        // this loop would not end.
        while (engine.clock().time() - start < limit) {
            frames(1);
            if (requestFlag() == 1) {
                // Without this the next call would take the same request for a new one on its
                // first frame.
                engine.prefs().setInt("LvlCompleteAdCallDB", 0);
                return engine.clock().time();
            }
        }
        return -1.0;
    }

    Text* label = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdsShower_ITest, TenQuietSecondsThenATenSecondCountdownThenTheInterstitial) {
    AdsShower_I& ads = makeScheduler();
    std::vector<std::string> shown;
    while (!ads.startTimer) {
        frames(1);
        // Also ends the loop if the countdown never starts.
        ASSERT_LT(engine.clock().time(), 10.1f);
    }
    EXPECT_NEAR(engine.clock().time(), 10.0f + 1.0f / 60.0f, 0.02f);
    EXPECT_FLOAT_EQ(ads.timeRemaining, 10.0f);
    EXPECT_EQ(requestFlag(), 0);
    while (ads.startTimer) {
        frames(1);
        // Keeps a text only when it differs from the last one, which reduces hundreds of frames to
        // the eleven labels from 10 down to 0.
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
    EXPECT_EQ(shown.front(), "Ad in 10");
    std::vector<std::string> expected;
    for (int s = 10; s >= 0; --s) expected.push_back("Ad in " + std::to_string(s));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(requestFlag(), 1);
    EXPECT_EQ(engine.prefs().getString("AdLocation"), "LevelClear");
    EXPECT_NEAR(engine.clock().time(), 20.0f, 0.1f);
    EXPECT_EQ(ads.timeRemaining, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"show at 10", "hide at 20"}));
}

TEST_F(AdsShower_ITest, TheCycleRepeatsEveryTwentySeconds) {
    makeScheduler();
    const double first = secondsUntilRequest(25.0);
    const double second = secondsUntilRequest(25.0);
    ASSERT_GT(first, 0.0);
    ASSERT_GT(second, 0.0);
    EXPECT_NEAR(second - first, 20.0, 0.1);
}

TEST_F(AdsShower_ITest, OnlyAnAdsRemovedOfExactlyOneStopsTheCycle) {
    struct Case {
        int adsRemoved;
        bool counts;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0, true}}) {
        // Also removes the request flag that showAd raised in the previous case; left up, it would
        // count as a request at once.
        engine.prefs().deleteAll();
        engine.prefs().setInt("adsRemoved", c.adsRemoved);
        AdsShower_I& ads = makeScheduler();
        // 45 seconds hold two whole cycles, so a missing request is not merely a late one.
        const bool requested = secondsUntilRequest(45.0) > 0.0;
        EXPECT_EQ(requested, c.counts) << c.adsRemoved;
        if (!c.counts) {
            EXPECT_FALSE(ads.isInvoking("startTimerFun"));  // stopped until the next resetTimer
            ads.showAd();                                   // leaving the scene still asks
            EXPECT_EQ(requestFlag(), 1);
        }
        engine.destroy(&ads.gameObject());
        frames(1);
    }
}

TEST_F(AdsShower_ITest, ARewardedGrantDuringTheWaitStartsTheWaitAgain) {
    AdsShower_I& ads = makeScheduler();
    // The first start was due at 10 s. The reset at 5 s moves it to 15 s, hence no countdown at
    // 14.9 and one at 15.1.
    seconds(5.0);
    ads.resetTimer();
    seconds(9.9);
    EXPECT_FALSE(ads.startTimer);
    seconds(0.2);
    EXPECT_TRUE(ads.startTimer);
}

TEST_F(AdsShower_ITest, ARewardedGrantDuringTheCountdownLeavesItRunning) {
    AdsShower_I& ads = makeScheduler();
    seconds(13.0);
    ASSERT_TRUE(ads.startTimer);
    // This reset leaves the running countdown alone but sets a new start for 23 s. The request at
    // 20 s replaces that with 30 s, so nothing may start at 23.
    ads.resetTimer();
    const double request = secondsUntilRequest(10.0);
    EXPECT_NEAR(request, 20.0, 0.1);
    // The request's own reset decides when the next countdown begins.
    seconds(9.9);
    EXPECT_FALSE(ads.startTimer);
    seconds(0.2);
    EXPECT_TRUE(ads.startTimer);
}

TEST_F(AdsShower_ITest, ACountdownLongerThanTheWaitBeginsAgainWhenTheWaitRunsOut) {
    AdsShower_I& ads = makeScheduler(15.0f, 10.0f);
    seconds(12.0);
    ASSERT_TRUE(ads.startTimer);
    // The countdown from 10 s would end at 25 s, but this reset brings a new start at 22 s. At
    // 21.95 s about 3 seconds are left; at 22.05 s the count is back near 15, and no request has
    // been made.
    ads.resetTimer();
    seconds(9.95);
    EXPECT_LT(ads.timeRemaining, 6.0f);
    seconds(0.1);
    EXPECT_GT(ads.timeRemaining, 14.9f);
    EXPECT_EQ(requestFlag(), 0);
}

TEST_F(AdsShower_ITest, LeavingTheSceneAsksAtOnceWhetherOrNotACountdownRuns) {
    // One time falls in the wait and the other in the countdown.
    for (double at : {3.0, 15.0}) {
        engine.prefs().deleteAll();
        events.clear();
        AdsShower_I& ads = makeScheduler();
        seconds(at);
        ads.showAd();
        EXPECT_EQ(requestFlag(), 1) << at;
        EXPECT_FALSE(ads.startTimer) << at;
        // rfind from position 0 returns 0 only when the text begins with "hide". The hide event is
        // expected even at 3 s, when no countdown was showing.
        EXPECT_EQ(events.back().rfind("hide", 0), 0u) << at;
        // The next countdown is a whole wait away.
        seconds(9.9);
        EXPECT_FALSE(ads.startTimer) << at;
        engine.destroy(&ads.gameObject());
        frames(1);
    }
}

TEST_F(AdsShower_ITest, ThePausedGameHoldsTheCycle) {
    AdsShower_I& ads = makeScheduler();
    seconds(12.0);
    ASSERT_TRUE(ads.startTimer);
    const float left = ads.timeRemaining;
    engine.clock().setTimeScale(0.0f);
    // Far more than the 8 seconds left, so any progress under a stopped clock would show.
    seconds(30.0);
    EXPECT_FLOAT_EQ(ads.timeRemaining, left);
    EXPECT_EQ(requestFlag(), 0);
    engine.clock().setTimeScale(1.0f);
    EXPECT_GT(secondsUntilRequest(10.0), 0.0);
}

TEST_F(AdsShower_ITest, CountdownSecondsAreRoundedHalfAwayFromZeroWithoutMinusZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 2.5 gives 3, so halves do not go to the even number. -0.4 rounds to minus zero and must
    // print as "0", while -0.6 still gives "-1": negative values are not clamped.
    const Case cases[] = {{10.0f, "10"}, {9.5f, "10"}, {9.49f, "9"}, {2.5f, "3"},  {0.5f, "1"},
                          {0.4f, "0"},   {0.0f, "0"},  {-0.0f, "0"}, {-0.4f, "0"}, {-0.6f, "-1"}};
    for (const Case& c : cases) EXPECT_EQ(AdsShower_I::wholeSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(AdsShower_ITest, RectangleBannerSwitchLogsAndAsksTheFacade) {
    AdsShower_I& ads = makeScheduler();
    ads.showHideRectBannerAd(true);
    EXPECT_EQ(engine.prefs().getInt("MRECAdCallDBShow"), 1);
    ads.showHideRectBannerAd(false);
    EXPECT_EQ(engine.prefs().getInt("MRECAdCallDBHide"), 1);
    std::vector<std::string> errors;
    for (const LogLine& line : Log::lines()) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    // The list must match exactly, so these two may be the only lines at error level.
    EXPECT_EQ(errors, (std::vector<std::string>{"showHideRectBannerAd True", "showHideRectBannerAd False"}));
}

TEST_F(AdsShower_ITest, ScreenLineFollowsTheCycle) {
    AdsShower_I& ads = makeScheduler();
    auto line = [&ads] {
        std::vector<std::string> lines;
        ads.describeScreen(lines);
        return lines.at(0);
    };
    frames(1);
    EXPECT_EQ(line(), "ad countdown waiting");
    seconds(12.0);
    EXPECT_EQ(line(), "ad countdown 8 s");
    engine.prefs().setInt("adsRemoved", 1);
    // The result is ignored, as the call is here to step past the end of the countdown. The 11
    // seconds after it outlast a wait of 10, so a cycle still alive would show another line.
    secondsUntilRequest(10.0);
    seconds(11.0);
    EXPECT_EQ(line(), "ad countdown stopped");
}

}  // namespace
}  // namespace ot::test
