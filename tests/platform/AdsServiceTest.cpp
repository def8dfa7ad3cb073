/*
 * Drives the simulated ads service through loading, showing, rewards, clicks, closing and
 * destruction for full-screen ads and banners. Requests return at once, and their answers and
 * events arrive in later frames through the engine's main thread queue, so the tests step frames
 * or seconds before they look. Outcomes, latencies and open times come from the service's
 * settings, which stay changed for the rest of a test. Full-screen ads share one screen, so an ad
 * must leave it before the next can open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdsOverlay.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class AdsServiceTest : public EngineFixture {
protected:
    AdsService& ads = AdsService::of(engine);

    // Keeps "answered" apart from the ad and the error, because an answer may carry neither of
    // them.
    template <class Ad>
    struct LoadResult {
        bool answered = false;
        std::shared_ptr<Ad> ad;
        std::optional<AdError> error;
    };

    // The callback shares ownership of the result, so it has somewhere to write when it runs after
    // this function has returned. Until frames are stepped, answered is false.
    template <class Ad>
    std::shared_ptr<LoadResult<Ad>> load(const std::string& unit = "unit") {
        auto result = std::make_shared<LoadResult<Ad>>();
        Ad::load(ads, unit, AdRequest{{"kw"}}, [result](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            result->answered = true;
            result->ad = std::move(ad);
            result->error = std::move(error);
        });
        return result;
    }

    // With no latency the answer is there after one frame. The settings stay at zero, so later
    // loads of these formats in the same test are as quick. Returns null if the load gave no ad.
    template <class Ad>
    std::shared_ptr<Ad> loaded() {
        ads.settings().load(AdFormat::Interstitial).latencySeconds = 0.0;
        ads.settings().load(AdFormat::RewardedInterstitial).latencySeconds = 0.0;
        ads.settings().load(AdFormat::AppOpen).latencySeconds = 0.0;
        auto result = load<Ad>();
        frames(1);
        return result->ad;
    }

    // Records the events of a full-screen ad as short names, in order.
    std::vector<std::string> events;
    // Replaces all six handlers of the ad. They write to the fixture's one list, so a test that
    // records several ads sees their events mixed in the order they came.
    void record(FullScreenAd& ad) {
        ad.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        ad.onAdImpressionRecorded = [this] { events.push_back("impression"); };
        ad.onAdPaid = [this](const AdValue&) { events.push_back("paid"); };
        ad.onAdClicked = [this] { events.push_back("clicked"); };
        ad.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        ad.onAdFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed:" + e.message); };
    }
    std::string joined() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }
    // Gives an empty list both when there is no overlay and when the overlay has nothing to
    // describe.
    std::vector<std::string> screen() const {
        std::vector<std::string> lines;
        if (auto* overlay = engine.findObjectOfType<AdsOverlay>()) overlay->describeScreen(lines);
        return lines;
    }
    // Looks among active objects only, so null means that no close button can be tapped now.
    Button* closeButton() const {
        GameObject* object = engine.findActive("AdCloseButton");
        return object ? object->getComponent<Button>() : nullptr;
    }
};

TEST_F(AdsServiceTest, AnswersComeFromTheMainThreadQueueInALaterFrameAfterTheirLatency) {
    ads.settings().initLatencySeconds = 0.0;
    bool initialised = false;
    ads.initialize([&](const InitializationStatus&) { initialised = true; });
    // Even with zero latency the answer waits in the queue, so callers can finish their own setup
    // before it arrives.
    EXPECT_FALSE(initialised) << "never inside the call that asked";
    EXPECT_GT(engine.mainThread().pending(), 0u);
    frames(1);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads.initialized());

    ads.settings().interstitial.latencySeconds = 0.5;
    auto result = load<InterstitialAd>();
    // 29 frames come to about 0.48 seconds and the 30th reaches the 0.5 second latency.
    frames(29);
    EXPECT_FALSE(result->answered);
    frames(1);
    EXPECT_TRUE(result->answered);
}

TEST_F(AdsServiceTest, TheExecutorRunsItsActionAtTheStartOfTheNextFrame) {
    bool ran = false;
    ads.runOnMainThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(AdsServiceTest, LoadOutcomesFollowTheSettings) {
    struct Case {
        const char* name;
        LoadOutcome outcome;
        NetworkReachability network;
        std::string unit;
        bool ad;
        std::optional<int> errorCode;
    };
    // The last two rows ask for a fill but have no network or no unit id, so those conditions must
    // win over the chosen outcome.
    const Case cases[] = {
        {"fill", LoadOutcome::Fill, NetworkReachability::ReachableViaLocalAreaNetwork, "unit", true, std::nullopt},
        {"no fill", LoadOutcome::NoFill, NetworkReachability::ReachableViaLocalAreaNetwork, "unit", false, 3},
        {"error", LoadOutcome::Error, NetworkReachability::ReachableViaCarrierDataNetwork, "unit", false, 0},
        {"empty", LoadOutcome::Empty, NetworkReachability::ReachableViaLocalAreaNetwork, "unit", false, std::nullopt},
        {"no network", LoadOutcome::Fill, NetworkReachability::NotReachable, "unit", false, 2},
        {"no unit id", LoadOutcome::Fill, NetworkReachability::ReachableViaLocalAreaNetwork, "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.settings().interstitial.outcome = c.outcome;
        ads.settings().network = c.network;
        auto result = load<InterstitialAd>(c.unit);
        // The latency keeps its default here, and one second must be enough to cover it.
        seconds(1.0);
        ASSERT_TRUE(result->answered);
        EXPECT_EQ(result->ad != nullptr, c.ad);
        // The "empty" row expects no ad and no error, so callers cannot take a missing error to
        // mean success.
        EXPECT_EQ(result->error.has_value(), c.errorCode.has_value());
        if (c.errorCode && result->error) {
            EXPECT_EQ(result->error->code, *c.errorCode);
        }
    }
}

TEST_F(AdsServiceTest, ScriptedOutcomesAreUsedUpFirstAndAnAdUnitCanHaveItsOwn) {
    // The scripted list is used up in order: the first load takes NoFill, the second takes Fill,
    // and the third falls back to the standing Error outcome.
    ads.settings().rewarded.upcoming = {LoadOutcome::NoFill, LoadOutcome::Fill};
    ads.settings().rewarded.outcome = LoadOutcome::Error;
    ads.settings().outcomeForAdUnit["special"] = LoadOutcome::Fill;
    auto first = load<RewardedInterstitialAd>();
    auto second = load<RewardedInterstitialAd>();
    auto third = load<RewardedInterstitialAd>();
    // This unit has an outcome of its own. Without it the load would fall back to Error like the
    // third.
    auto special = load<RewardedInterstitialAd>("special");
    seconds(1.0);
    EXPECT_EQ(first->error->code, 3);
    EXPECT_TRUE(second->ad);
    EXPECT_EQ(third->error->code, 0);
    EXPECT_TRUE(special->ad);
    // Every request counts, whatever its outcome and whether or not its unit has a setting of its
    // own.
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).loadsRequested, 4);
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).lastRequest.keywords, std::vector<std::string>{"kw"});
}

TEST_F(AdsServiceTest, ProfilesSetEveryFormatAndParseFromTheirNames) {
    EXPECT_EQ(parseAdsProfile("fill"), AdsProfile::Fill);
    EXPECT_EQ(parseAdsProfile("nofill"), AdsProfile::NoFill);
    EXPECT_EQ(parseAdsProfile("fail"), AdsProfile::Fail);
    // Names are matched with case, so "Fill" is not a profile.
    EXPECT_FALSE(parseAdsProfile("Fill"));
    ads.useProfile(AdsProfile::NoFill);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedInterstitial, AdFormat::AppOpen}) {
        EXPECT_EQ(ads.settings().load(f).outcome, LoadOutcome::NoFill);
    }
    ads.useProfile(AdsProfile::Fail);
    EXPECT_EQ(ads.settings().appOpen.outcome, LoadOutcome::Error);
}

TEST_F(AdsServiceTest, AShownAdOpensInTheNextFrameShowsOnScreenAndClosesByItself) {
    ads.settings().openSeconds = 1.0;
    auto ad = loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    record(*ad);
    EXPECT_TRUE(ad->canShowAd());
    ad->show();
    EXPECT_TRUE(events.empty());
    // The ad is used up by the call itself, before it has opened.
    EXPECT_FALSE(ad->canShowAd()) << "one show per loaded ad";
    // Opening, impression and payment all arrive within this one frame, in that order.
    frames(1);
    EXPECT_EQ(joined(), "opened impression paid");
    ASSERT_EQ(screen().size(), 1u);
    EXPECT_NE(screen()[0].find("interstitial on screen"), std::string::npos);
    ASSERT_TRUE(closeButton());
    EXPECT_TRUE(closeButton()->canClick());
    // The ad stays open for 1.0 second: after 0.9 it is still there, and 0.2 more takes it past
    // the end.
    seconds(0.9);
    EXPECT_EQ(joined(), "opened impression paid");
    seconds(0.2);
    EXPECT_EQ(joined(), "opened impression paid closed");
    EXPECT_TRUE(screen().empty());
    EXPECT_FALSE(closeButton()) << "the close button goes with the ad";
}

TEST_F(AdsServiceTest, TappingCloseTakesTheAdOffAtOnceAndReportsTheCloseNextFrame) {
    // A negative open time means the ad never closes by itself, so the tap is the one thing that
    // can end it.
    ads.settings().openSeconds = -1.0;
    auto ad = loaded<InterstitialAd>();
    record(*ad);
    ad->show();
    seconds(10.0);
    EXPECT_EQ(joined(), "opened impression paid") << "stays until tapped";
    ASSERT_TRUE(closeButton());
    EXPECT_TRUE(closeButton()->click());
    // The overlay is cleared inside the click, but the closed event waits for the next frame. Code
    // that reacts to the event therefore runs after the ad has left the screen.
    EXPECT_TRUE(screen().empty());
    EXPECT_EQ(joined(), "opened impression paid");
    frames(1);
    EXPECT_EQ(joined(), "opened impression paid closed");
}

TEST_F(AdsServiceTest, TheRewardComesWhenTheSettingsSay) {
    struct Case {
        const char* name;
        RewardTiming timing;
        double rewardSeconds;
        double openSeconds;
        const char* expected;
    };
    // Both times count from the opening. A reward due at 2.0 with a close at 2.0 still comes, and
    // comes first, while one due at 3.0 is lost. AfterClose holds back a reward earned at 1.0
    // until the close at 2.0, but cannot rescue one that was not earned by then.
    const Case cases[] = {
        {"while open", RewardTiming::WhileOpen, 1.0, 2.0, "opened impression paid reward closed"},
        {"due with the close", RewardTiming::WhileOpen, 2.0, 2.0, "opened impression paid reward closed"},
        {"closes before it is earned", RewardTiming::WhileOpen, 3.0, 2.0, "opened impression paid closed"},
        {"after the close", RewardTiming::AfterClose, 1.0, 2.0, "opened impression paid closed reward"},
        {"after a close too early", RewardTiming::AfterClose, 3.0, 2.0, "opened impression paid closed"},
        {"never", RewardTiming::Never, 1.0, 2.0, "opened impression paid closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ads.settings().rewardTiming = c.timing;
        ads.settings().rewardSeconds = c.rewardSeconds;
        ads.settings().openSeconds = c.openSeconds;
        ads.settings().reward = Reward{"coins", 2.5};
        auto ad = loaded<RewardedInterstitialAd>();
        record(*ad);
        ad->show([this](const Reward& r) {
            events.push_back("reward");
            EXPECT_EQ(r.type, "coins");
            EXPECT_DOUBLE_EQ(r.amount, 2.5);
        });
        // Four seconds outlast each case's open and reward times, so late events would be seen and
        // the screen is free for the next case.
        seconds(4.0);
        EXPECT_EQ(joined(), c.expected);
    }
}

TEST_F(AdsServiceTest, ClosingARewardedAdEarlyEarnsNothing) {
    ads.settings().openSeconds = -1.0;
    ads.settings().rewardSeconds = 2.0;
    auto ad = loaded<RewardedInterstitialAd>();
    int rewards = 0;
    ad->show([&](const Reward&) { ++rewards; });
    seconds(1.0);
    // The tap comes at about 1 second, before the reward is due at 2. The wait that follows passes
    // that time, to show that the reward is not paid late.
    ads.tapClose();
    seconds(3.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).rewards, 0);
}

TEST_F(AdsServiceTest, ADestroyedHandleCannotShowAndRaisesNothing) {
    auto ad = loaded<InterstitialAd>();
    record(*ad);
    ad->destroy();
    // A second destroy must do nothing.
    ad->destroy();
    EXPECT_TRUE(ad->destroyed());
    EXPECT_FALSE(ad->canShowAd());
    ad->show();
    seconds(5.0);
    // No event comes at all, not even a failure, though every handler had been set.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(screen().empty());
}

// Loads reuse the ads let go before; a handle still held, destroyed or not, is never one of them.
TEST_F(AdsServiceTest, ALoadNeverReusesAHeldHandleAndAReusedAdStartsAfresh) {
    auto first = loaded<InterstitialAd>();
    record(*first);
    first->destroy();
    // The first handle is destroyed but still held, so its object may not be taken for this load.
    // It must keep its own unit id and response id.
    auto second = loaded<InterstitialAd>();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(first->adUnitId(), "unit");
    EXPECT_NE(first->responseInfo().responseId, second->responseInfo().responseId);

    std::weak_ptr<InterstitialAd> gone = first;
    first.reset();
    // The service keeps no reference to this ad, so letting go of the handle frees it for reuse.
    EXPECT_TRUE(gone.expired());
    // One frame is enough because loaded already set the latency to zero.
    auto result = load<InterstitialAd>("other unit id, long enough to need the heap");
    frames(1);
    ASSERT_TRUE(result->ad);
    EXPECT_NE(result->ad, second);
    EXPECT_EQ(result->ad->adUnitId(), "other unit id, long enough to need the heap");
    EXPECT_TRUE(result->ad->canShowAd());
    // The handlers that record put on the first ad must not carry over, or this ad's events would
    // reach a listener that never asked for them.
    EXPECT_FALSE(result->ad->onAdFullScreenContentOpened);
    EXPECT_FALSE(result->ad->onAdPaid);
    result->ad->show();
    seconds(5.0);
    EXPECT_TRUE(events.empty());
    // The first two ads were never shown, so only this one counts as opened.
    EXPECT_EQ(ads.stats(AdFormat::Interstitial).opened, 1);
}

TEST_F(AdsServiceTest, AnAdMayDestroyItselfFromItsOwnHandlers) {
    auto ad = loaded<InterstitialAd>();
    record(*ad);
    // The handler holds a raw pointer because a shared one, stored inside the ad it points to,
    // would keep the ad alive for ever. The other handlers stay in place, so an impression or
    // payment after the destroy would show up in the list.
    ad->onAdFullScreenContentOpened = [this, raw = ad.get()] {
        events.push_back("opened");
        raw->destroy();
    };
    std::weak_ptr<InterstitialAd> weak = ad;
    ad->show();
    ad.reset();  // only the service holds it now
    frames(1);
    EXPECT_EQ(joined(), "opened") << "nothing after its destroy";
    EXPECT_TRUE(screen().empty());
    seconds(5.0);
    EXPECT_TRUE(weak.expired()) << "the service lets go of a destroyed ad";
}

TEST_F(AdsServiceTest, DestroyingAnAdOnScreenTakesItOffWithoutAClose) {
    ads.settings().openSeconds = 1.0;
    auto ad = loaded<AppOpenAd>();
    record(*ad);
    ad->show();
    frames(1);
    ad->destroy();
    EXPECT_TRUE(screen().empty());
    // This goes past the 1.0 second open time, so a close still waiting on the timer would have
    // been reported.
    seconds(2.0);
    EXPECT_EQ(joined(), "opened impression paid");
}

TEST_F(AdsServiceTest, ShowsThatCannotOpenReportAFailureInALaterFrame) {
    auto first = loaded<InterstitialAd>();
    auto second = loaded<InterstitialAd>();
    record(*second);
    // Only the second ad is recorded, so the first one's opening does not appear in the list.
    first->show();
    second->show();
    // The refusal is not reported inside show. It comes a frame later, like any other event.
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(joined(), "failed:Another full-screen ad is on screen.");

    events.clear();
    ads.settings().failToShow = true;
    auto third = loaded<InterstitialAd>();
    record(*third);
    // Gives the first ad time to leave the screen, so that the failure comes from the setting and
    // not from a screen already taken.
    seconds(5.0);
    third->show();
    frames(1);
    EXPECT_EQ(joined(), "failed:The ad could not open.");
    // A show that failed uses up the ad just as a successful one does.
    EXPECT_FALSE(third->canShowAd());
}

TEST_F(AdsServiceTest, ClicksOnTheScreenReachTheAd) {
    auto ad = loaded<InterstitialAd>();
    record(*ad);
    ad->show();
    frames(1);
    // Drops the opening events, so that only the click is compared below.
    events.clear();
    GameObject* click = engine.findActive("AdClickButton");
    ASSERT_TRUE(click);
    click->getComponent<Button>()->click();
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(joined(), "clicked");
}

TEST_F(AdsServiceTest, TheOverlaySurvivesSceneLoads) {
    engine.scenes().registerScene(0, "empty", [](Engine&) {});
    auto ad = loaded<InterstitialAd>();
    // Long enough that the ad cannot close by itself during the few frames of this test, so an
    // empty screen would be the scene load's doing.
    ads.settings().openSeconds = 5.0;
    ad->show();
    frames(1);
    engine.scenes().loadScene(0);
    frames(2);
    EXPECT_EQ(screen().size(), 1u);
}

TEST_F(AdsServiceTest, ABannerShowsOnceLoadedAndCanBeHiddenShownAndDestroyed) {
    // The helper for full-screen ads leaves the banner latency alone, so it is set here.
    ads.settings().banner.latencySeconds = 0.0;
    auto banner = BannerView::create(ads, "top", AdSize::banner(), AdPosition::Top);
    std::vector<std::string> seen;
    banner->onBannerAdLoaded = [&] { seen.push_back("loaded"); };
    banner->onAdImpressionRecorded = [&] { seen.push_back("impression"); };
    banner->onAdPaid = [&](const AdValue&) { seen.push_back("paid"); };
    banner->loadAd(AdRequest{});
    EXPECT_FALSE(banner->visible());
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "impression", "paid"}));
    ASSERT_EQ(screen().size(), 1u);
    EXPECT_EQ(screen()[0], "Ad: banner 320x50 at the top (top)");
    banner->hide();
    EXPECT_TRUE(screen().empty());
    // Showing again needs no new load, because hiding keeps the loaded ad.
    banner->show();
    EXPECT_EQ(screen().size(), 1u);
    banner->destroy();
    EXPECT_TRUE(screen().empty());
    // After the destroy, neither a show nor a fresh load may bring the banner back.
    banner->show();
    banner->loadAd(AdRequest{});
    EXPECT_FALSE(banner->visible());
}

TEST_F(AdsServiceTest, ABannerDestroyedFromItsFailureHandlerCanBeReplacedAtOnce) {
    // Two failures are scripted. The third load uses the standing outcome, a fill, which ends the
    // chain of replacements.
    ads.settings().banner.upcoming = {LoadOutcome::NoFill, LoadOutcome::NoFill};
    std::shared_ptr<BannerView> current;
    int failures = 0;
    // Calls itself through the failure handler. The failed banner is destroyed and the test's
    // reference to it replaced while that banner's own handler is still running, so the caller of
    // the handler must cope with both.
    std::function<void()> make = [&] {
        if (current) current->destroy();
        current = BannerView::create(ads, "top", AdSize::banner(), AdPosition::Top);
        current->onBannerAdLoadFailed = [&](const AdError&) {
            ++failures;
            make();
        };
        current->loadAd(AdRequest{});
    };
    make();
    seconds(3.0);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(current->visible());
    EXPECT_EQ(ads.stats(AdFormat::Banner).loadsRequested, 3);
}

TEST_F(AdsServiceTest, ALaterBannerLoadSupersedesTheAnswerOfTheOneBefore) {
    // The first load would fill and the second would not. Both are requested before either
    // answers, and only the second may report, which gives no loaded event and one failure.
    ads.settings().banner.upcoming = {LoadOutcome::Fill, LoadOutcome::NoFill};
    auto banner = BannerView::create(ads, "top", AdSize::banner(), AdPosition::Top);
    int loadedEvents = 0, failedEvents = 0;
    banner->onBannerAdLoaded = [&] { ++loadedEvents; };
    banner->onBannerAdLoadFailed = [&](const AdError&) { ++failedEvents; };
    banner->loadAd(AdRequest{});
    banner->loadAd(AdRequest{});
    seconds(1.0);
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(failedEvents, 1);
}

TEST_F(AdsServiceTest, ABannerReloadsByItselfWhenTheSettingsSaySo) {
    ads.settings().banner.latencySeconds = 0.0;
    ads.settings().bannerRefreshSeconds = 10.0;
    auto banner = BannerView::create(ads, "top", AdSize::banner(), AdPosition::Top);
    int loadedEvents = 0;
    banner->onBannerAdLoaded = [&] { ++loadedEvents; };
    banner->loadAd(AdRequest{});
    seconds(25.0);
    // The first load comes at once and the refreshes at about 10 and 20 seconds, which makes three
    // within 25.
    EXPECT_EQ(loadedEvents, 3);
    banner->destroy();
    // Long enough for two more refreshes, so a timer that survived the destroy would raise the
    // count.
    seconds(25.0);
    EXPECT_EQ(loadedEvents, 3);
}

TEST_F(AdsServiceTest, HandlesOutliveTheirEngineSafely) {
    // Both handles are declared outside the block, so they are still held after the engine inside
    // it is gone.
    std::shared_ptr<InterstitialAd> ad;
    std::shared_ptr<BannerView> banner;
    {
        Engine other;
        AdsService& service = AdsService::of(other);
        service.settings().interstitial.latencySeconds = 0.0;
        InterstitialAd::load(service, "unit", AdRequest{},
                             [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = std::move(a); });
        banner = BannerView::create(service, "top", AdSize::banner(), AdPosition::Top);
        // One step delivers the answer, since this service's interstitial latency is zero.
        other.step(0.1);
        ASSERT_TRUE(ad);
    }
    // From here on the engine no longer exists. The ad must report that it cannot show, and the
    // calls below must return without reaching for the engine.
    EXPECT_FALSE(ad->canShowAd());
    ad->show();
    ad->destroy();
    banner->loadAd(AdRequest{});
    banner->show();
    banner->destroy();
}

}  // namespace
}  // namespace ot::test
