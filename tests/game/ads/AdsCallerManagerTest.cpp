/*
 * Runs an ads manager against a simulated ads service on engine time, so delays, load latencies
 * and ad closings pass without real waiting. A test sets preferences and service settings, creates
 * the manager, lets start-up run, then asks for ads either through integer flags in the preference
 * store, which the manager polls, or by calling it directly. Results are read from the service's
 * load and show counts, the flags, the log and the manager's fields. Anything that start-up itself
 * depends on has to be set before startedManager().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/QZVAdCaller.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr const char* kTopUnit = "unit/top";
constexpr const char* kRectUnit = "unit/rect";

class AdsCallerManagerTest : public EngineFixture {
protected:
    AdsService& ads = AdsService::of(engine);
    PreferenceStore& prefs = engine.prefs();

    // The fields are filled inside the build callback because the manager derives its unit ids in
    // its creation step: the sample-id test reads them right after this call, with no frame run.
    // configure comes last, so it can override the defaults.
    AdsCallerManager& makeManager(const std::function<void(AdsCallerManager&)>& configure = {}) {
        GameObject& object = engine.instantiate([&](Engine& e) -> GameObject& {
            GameObject& o = e.createObject("AdsCallerManager");
            AdsCallerManager& m = o.addComponent<AdsCallerManager>();
            m.UseBanner = true;
            m.Use2ndBannerBool = true;
            m.Android_AdwickBannerAdId = kTopUnit;
            m.Android_AdwickRectangleBannerAdId = kRectUnit;
            m.Android_AdwickIntestritialAdId = "unit/interstitial";
            m.Android_RewardedAdwickIntestritialAdID = "unit/rewarded";
            m.Android_OpenAdId = "unit/open";
            if (configure) configure(m);
            return o;
        });
        return *object.getComponent<AdsCallerManager>();
    }
    // Start-up: 0.2 s to the service's initialisation, its answer, the hand-over and the loads.
    AdsCallerManager& startedManager(const std::function<void(AdsCallerManager&)>& configure = {}) {
        AdsCallerManager& m = makeManager(configure);
        seconds(2.0);
        return m;
    }
    // Counts load requests, not successes: a load that fails still adds one, which lets tests tell
    // "failed once" from "was not asked for".
    int loads(AdFormat f) const { return ads.stats(f).loadsRequested; }
    // Counts ads that opened. Tests that must prove no attempt was made read showsRequested
    // instead.
    int shows(AdFormat f) const { return ads.stats(f).opened; }
    void request(const std::string& flag) { prefs.setInt(flag, 1); }
};

// Asks for the manager in its creation step.
struct Asker : Component {
    OT_CLASS(Asker, Component)
public:
    // awake() writes through this pointer without a check, so the scene builder has to set it
    // before the creation step runs.
    AdsCallerManager** out = nullptr;

protected:
    void awake() override { *out = AdsCallerManager::Instance(); }
};

// ---- single instance and start-up --------------------------------------------------------

TEST_F(AdsCallerManagerTest, TheFirstManagerWinsAndALaterCopyRemovesItselfBeforeItsFirstFrame) {
    AdsCallerManager& first = startedManager();
    EXPECT_EQ(AdsCallerManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().persistent());
    // The 7 is a marker. It drops to 0 as soon as the copy is created, so the write happens even
    // in a manager that is about to remove itself.
    prefs.setInt("RewardWacthed", 7);
    AdsCallerManager& copy = makeManager();
    // A Ref turns false once its object is gone, so the removal can be checked without touching
    // the destroyed copy.
    Ref<GameObject> copyObject(copy.gameObject());
    EXPECT_EQ(prefs.getInt("RewardWacthed"), 0) << "the copy's creation still writes it";
    EXPECT_TRUE(copy.marked());
    frames(1);
    EXPECT_FALSE(copyObject) << "removed at the end of the frame";
    seconds(2.0);
    EXPECT_EQ(ads.initializeCalls(), 1) << "the copy never started";
    EXPECT_EQ(AdsCallerManager::Instance(), &first);
    request(QZVAdCaller::kLvlCompleteAdCallDB);
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlCompleteAdCallDB), 0) << "the first one goes on polling";
}

TEST_F(AdsCallerManagerTest, InstanceIsNullWithoutAManagerAndFindsOneBeforeItsOwnCreationStep) {
    EXPECT_EQ(AdsCallerManager::Instance(), nullptr);
    AdsCallerManager* seenDuringBuild = nullptr;
    engine.scenes().registerScene(0, "menu", [&](Engine& e) {
        // The asker is created ahead of the manager so that its creation step runs first.
        // Instance() must then find a manager that has not yet registered itself.
        e.createObject("Asker").addComponent<Asker>().out = &seenDuringBuild;
        e.createObject("AdsCallerManager").addComponent<AdsCallerManager>();
    });
    engine.scenes().loadScene(0);
    frames(1);
    ASSERT_NE(seenDuringBuild, nullptr);
    EXPECT_EQ(AdsCallerManager::Instance(), seenDuringBuild);
    EXPECT_FALSE(seenDuringBuild->marked()) << "its own creation step found itself registered";
    EXPECT_TRUE(seenDuringBuild->gameObject().persistent());
}

TEST_F(AdsCallerManagerTest, TheTestSwitchUsesTheServicesSampleIds) {
    AdsCallerManager& m = makeManager([](AdsCallerManager& c) {
        c.useTestIDs = true;
        c.Android_AdwickAppId = "app";
    });
    EXPECT_EQ(m.AdwickBannerAdId, AdsService::kSampleBannerId);
    EXPECT_EQ(m.AdwickRectangleBannerAdId, AdsService::kSampleBannerId);
    EXPECT_EQ(m.AdwickIntestritialAdId, AdsService::kSampleInterstitialId);
    EXPECT_EQ(m.RewardedAdwickAdID, AdsService::kSampleRewardedInterstitialId);
    EXPECT_EQ(m.OpenAdId, AdsService::kSampleAppOpenId);
    EXPECT_EQ(m.AdwickAppId, "") << "the app id stays as it was";
    // The first manager still holds the single instance, so this one is a copy marked for removal.
    // Its ids are chosen all the same, and with no frame run in between it can still be read.
    AdsCallerManager& configured = makeManager();
    EXPECT_EQ(configured.AdwickBannerAdId, kTopUnit);
    EXPECT_EQ(configured.RewardedAdwickAdID, "unit/rewarded");
}

TEST_F(AdsCallerManagerTest, TheServiceStartsTwoTenthsOfASecondAfterTheFirstFrameAndThenEveryFormatLoads) {
    makeManager();
    frames(1);
    // The first frame starts the delay. A further 0.18 s falls short of 0.2 s, and the next 0.05 s
    // brings the total to 0.23 s and past it.
    seconds(0.18);
    EXPECT_EQ(ads.initializeCalls(), 0);
    seconds(0.05);
    EXPECT_EQ(ads.initializeCalls(), 1);
    seconds(2.0);
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::RewardedInterstitial, AdFormat::AppOpen}) {
        EXPECT_EQ(loads(f), 1) << adFormatName(f);
    }
    EXPECT_EQ(loads(AdFormat::Banner), 2) << "top and rectangle";
    // Each counter reads 2 once its banner has loaded. A banner that keeps failing leaves its
    // counter at 0, as the three-failures test shows.
    EXPECT_EQ(AdsCallerManager::BannerAdCounter, 2);
    EXPECT_EQ(AdsCallerManager::BannerAdCounter_2, 2);
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).lastRequest.keywords,
              std::vector<std::string>{AdsCallerManager::kRewardedKeyword});
    EXPECT_EQ(prefs.getInt("AdScreenShow"), 1);
}

// Use2ndBannerBool is still true here, so UseBanner alone holds back the rectangle banner as well
// as the top one.
TEST_F(AdsCallerManagerTest, WithoutTheBannerSwitchNeitherBannerLoads) {
    startedManager([](AdsCallerManager& m) { m.UseBanner = false; });
    EXPECT_EQ(loads(AdFormat::Banner), 0);
    EXPECT_EQ(loads(AdFormat::Interstitial), 1);
}

TEST_F(AdsCallerManagerTest, WithAdsRemovedOnlyTheRewardedAdLoadsShowsAndGrants) {
    // Set before the manager exists, because start-up already decides from it which formats to
    // load.
    prefs.setInt("adsRemoved", 1);
    AdsCallerManager& m = startedManager();
    EXPECT_EQ(loads(AdFormat::Banner), 0);
    EXPECT_EQ(loads(AdFormat::Interstitial), 0);
    EXPECT_EQ(loads(AdFormat::AppOpen), 0);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
    int grants = 0;
    m.onRewardVideoCompleted.addListener([&] { ++grants; });
    // Both flags ask for formats that are switched off, while the direct call below asks for the
    // rewarded ad, which removal of ads leaves working.
    request(QZVAdCaller::kLvlCompleteAdCallDB);
    request(QZVAdCaller::kBannerAdCallDBShow);
    frames(1);
    m.ShowRewardedInterstitialAd(nullptr);
    seconds(4.0);
    EXPECT_EQ(shows(AdFormat::Interstitial), 0);
    EXPECT_EQ(grants, 1);
}

// Banners and the interstitial are not even requested while offline, and the network coming back
// does not make up for it. The rewarded and app-open loads are requested regardless, so each
// counts 1, and the rewarded one is seen failing with the network error.
TEST_F(AdsCallerManagerTest, WithNoNetworkAtStartUpBannersAndTheInterstitialAreNeverLoaded) {
    ads.settings().network = NetworkReachability::NotReachable;
    startedManager();
    ads.settings().network = NetworkReachability::ReachableViaLocalAreaNetwork;
    seconds(30.0);
    EXPECT_EQ(loads(AdFormat::Banner), 0);
    EXPECT_EQ(loads(AdFormat::Interstitial), 0);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
    EXPECT_EQ(loads(AdFormat::AppOpen), 1);
    EXPECT_TRUE(
        Log::contains("rewarded interstitial ad failed to load an ad with error : Code: 2, Message: Network error."));
}

// ---- the poll ----------------------------------------------------------------------------

TEST_F(AdsCallerManagerTest, EveryRequestFlagIsClearedAfterOnePoll) {
    const std::string flags[] = {
        QZVAdCaller::kPauseAdCallDB,           QZVAdCaller::kLvlCompleteAdCallDB,     QZVAdCaller::kLvlFailedAdCallDB,
        QZVAdCaller::kRewardAdCallDB,          QZVAdCaller::kBannerAdCallDBShow,      QZVAdCaller::kBannerAdCallDBHide,
        QZVAdCaller::kSmartBannerAdCallDBShow, QZVAdCaller::kSmartBannerAdCallDBHide, QZVAdCaller::kMRECAdCallDBShow,
        QZVAdCaller::kMRECAdCallDBHide,        QZVAdCaller::kBannerAdRegenerate,
    };
    startedManager();
    for (const std::string& flag : flags) {
        SCOPED_TRACE(flag);
        request(flag);
        frames(1);
        EXPECT_EQ(prefs.getInt(flag), 0);
        seconds(4.0);  // lets a shown ad close before the next flag
    }
}

// A value of 2 is neither acted on nor cleared, so it is still there after the poll.
TEST_F(AdsCallerManagerTest, OnlyTheValueOneCountsAsPending) {
    startedManager();
    prefs.setInt(QZVAdCaller::kLvlCompleteAdCallDB, 2);
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlCompleteAdCallDB), 2);
    EXPECT_EQ(shows(AdFormat::Interstitial), 0);
}

TEST_F(AdsCallerManagerTest, OneInterstitialFlagIsHandledPerFrameInTheFixedOrder) {
    startedManager();
    // Written in the reverse of the polling order, to show that the poll's order decides and not
    // the order of the requests. Pause is taken in the first frame, level-failed in the second. By
    // then the only loaded interstitial is used up, hence a single show request.
    request(QZVAdCaller::kLvlFailedAdCallDB);
    request(QZVAdCaller::kPauseAdCallDB);
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kPauseAdCallDB), 0);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlFailedAdCallDB), 1);
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlFailedAdCallDB), 0);
    EXPECT_EQ(ads.stats(AdFormat::Interstitial).showsRequested, 1) << "the second found no loaded interstitial";
}

TEST_F(AdsCallerManagerTest, ConflictingBannerFlagsInOneFrame) {
    AdsCallerManager& m = startedManager();
    // Two separate flags, so both are pending in the same poll. The hide is applied after the show
    // and wins.
    QZVAdCaller::ShowHideMREC(true);
    QZVAdCaller::ShowHideMREC(false);
    frames(1);
    EXPECT_FALSE(m.RectangleBanner->visible()) << "show and hide of the rectangle banner: hidden";

    // Starts from a hidden top banner, so that being visible afterwards can only come from the
    // show request.
    m.HideBanner();
    QZVAdCaller::ShowHideSmartBanner(false);
    QZVAdCaller::ShowHideBanner(true);
    frames(1);
    EXPECT_TRUE(m.bannerView->visible()) << "the banner flags come after the smart-banner ones";
}

// The first frame's poll runs before the service has started, so no ad is loaded to show. The
// request is dropped, not queued: five seconds later, with ads loaded, there is still no show.
TEST_F(AdsCallerManagerTest, AFlagLeftFromAnEarlierRunIsClearedInTheFirstFrameWithNothingShown) {
    request(QZVAdCaller::kLvlCompleteAdCallDB);
    request(QZVAdCaller::kRewardAdCallDB);
    makeManager();
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlCompleteAdCallDB), 0);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kRewardAdCallDB), 0);
    seconds(5.0);
    EXPECT_EQ(ads.stats(AdFormat::Interstitial).showsRequested, 0);
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).showsRequested, 0);
}

TEST_F(AdsCallerManagerTest, ARequestFlagTakenUpByThePollShowsTheInterstitial) {
    startedManager();
    // Both calls write the same flag before any poll, so they merge into one request and one show.
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    frames(2);
    EXPECT_EQ(shows(AdFormat::Interstitial), 1);
    ASSERT_TRUE(ads.fullScreenAd());
    EXPECT_EQ(ads.fullScreenAd()->format(), AdFormat::Interstitial);
}

// ---- banners -----------------------------------------------------------------------------

TEST_F(AdsCallerManagerTest, ABannerThatFailsThreeTimesStaysAbsentAndEachBannerCountsApart) {
    struct Case {
        const char* failing;
        const char* filling;
    };
    for (const Case& c : {Case{kTopUnit, kRectUnit}, Case{kRectUnit, kTopUnit}}) {
        SCOPED_TRACE(c.failing);
        // Each case gets its own engine, so the service's load counts start from zero. The two
        // BannerAdCounter values are static and outlive an engine: BannerAdCounter_2 ends the
        // first case at 2 and must be back at 0 in the second.
        Engine fresh;
        AdsService& service = AdsService::of(fresh);
        // The outcome is bound to one ad unit, so the other banner still fills although both share
        // the banner format.
        service.settings().outcomeForAdUnit[c.failing] = LoadOutcome::NoFill;
        GameObject& object = fresh.instantiate([&](Engine& e) -> GameObject& {
            GameObject& o = e.createObject("AdsCallerManager");
            AdsCallerManager& m = o.addComponent<AdsCallerManager>();
            m.UseBanner = m.Use2ndBannerBool = true;
            m.Android_AdwickBannerAdId = kTopUnit;
            m.Android_AdwickRectangleBannerAdId = kRectUnit;
            return o;
        });
        AdsCallerManager& m = *object.getComponent<AdsCallerManager>();
        for (int i = 0; i < 60 * 20; ++i) fresh.step(kFrame);
        const bool topFails = std::string(c.failing) == kTopUnit;
        EXPECT_EQ(service.stats(AdFormat::Banner).loadsRequested, 3 + 1) << "three attempts, one for the other";
        EXPECT_EQ(m.Bannercounter_1, topFails ? 3 : 0);
        EXPECT_EQ(m.Bannercounter_2, topFails ? 0 : 3);
        EXPECT_EQ(AdsCallerManager::BannerAdCounter, topFails ? 0 : 2);
        EXPECT_EQ(AdsCallerManager::BannerAdCounter_2, topFails ? 2 : 0);
        // The view object exists even after the third failure; it is just not loaded, which is why
        // it can be dereferenced here.
        BannerView& failed = topFails ? *m.bannerView : *m.RectangleBanner;
        EXPECT_FALSE(failed.loaded());
    }
}

TEST_F(AdsCallerManagerTest, ATwiceFailedBannerLoadsOnTheThirdAttempt) {
    // The queued outcomes belong to the banner format as a whole. The second banner is turned off
    // so that it cannot use up one meant for the top banner. Two errors give a Bannercounter_1 of
    // 2, and the third attempt fills.
    ads.settings().banner.upcoming = {LoadOutcome::Error, LoadOutcome::Error, LoadOutcome::Fill};
    AdsCallerManager& m = startedManager([](AdsCallerManager& c) { c.Use2ndBannerBool = false; });
    EXPECT_EQ(m.Bannercounter_1, 2);
    EXPECT_TRUE(m.bannerView->visible());
    EXPECT_EQ(AdsCallerManager::BannerAdCounter, 2);
}

TEST_F(AdsCallerManagerTest, AHiddenTopBannerComesBackTwoSecondsAfterItsNextLoad) {
    ads.settings().bannerRefreshSeconds = 30.0;
    AdsCallerManager& m = startedManager();
    seconds(2.0);  // past the show that follows the first load
    QZVAdCaller::ShowHideBanner(false);
    frames(1);
    EXPECT_FALSE(m.bannerView->visible());
    // The wait below depends on the 30-second refresh set at the top of the test: that refresh is
    // what requests the next load and ends the loop.
    const int before = loads(AdFormat::Banner);
    while (loads(AdFormat::Banner) == before) frames(1);
    seconds(0.5);  // the reload's latency: loaded now
    // 1.9 s after the load the banner is still hidden; another 0.2 s makes 2.1 s and passes the
    // two-second delay.
    seconds(1.9);
    EXPECT_FALSE(m.bannerView->visible());
    seconds(0.2);
    EXPECT_TRUE(m.bannerView->visible());
}

// Unlike the top banner, the rectangle one loads without being shown, and ten more seconds change
// nothing. The flag needs a frame to take effect, whereas HideBanner_2() acts at once.
TEST_F(AdsCallerManagerTest, TheRectangleBannerStaysHiddenAfterItsFirstLoadUntilAShowRequest) {
    AdsCallerManager& m = startedManager();
    ASSERT_TRUE(m.RectangleBanner);
    EXPECT_TRUE(m.RectangleBanner->loaded());
    seconds(10.0);
    EXPECT_FALSE(m.RectangleBanner->visible());
    QZVAdCaller::ShowHideMREC(true);
    frames(1);
    EXPECT_TRUE(m.RectangleBanner->visible());
    m.HideBanner_2();
    EXPECT_FALSE(m.RectangleBanner->visible());
}

TEST_F(AdsCallerManagerTest, TheServicesSwitchSuppressesBannerShowsButNotHides) {
    AdsCallerManager& m = startedManager();
    // Set after start-up, so the switch has to be looked up when a show is requested and not just
    // when the manager starts.
    prefs.setInt("PServicesDB", 1);
    QZVAdCaller::ShowHideMREC(true);
    frames(1);
    EXPECT_FALSE(m.RectangleBanner->visible());
    QZVAdCaller::ShowHideBanner(false);
    frames(1);
    EXPECT_FALSE(m.bannerView->visible());
}

// ---- interstitial ------------------------------------------------------------------------

TEST_F(AdsCallerManagerTest, AShownInterstitialLoadsTheNextOneFiveSecondsLater) {
    AdsCallerManager& m = startedManager();
    ASSERT_TRUE(m.ShowInterStitialAd());
    const int before = loads(AdFormat::Interstitial);
    // 4.98 s is just short of the five-second delay and 5.02 s just past it. The extra second
    // afterwards covers the load's own latency, after which the new ad can be shown.
    seconds(4.98);
    EXPECT_EQ(loads(AdFormat::Interstitial), before);
    seconds(0.04);
    EXPECT_EQ(loads(AdFormat::Interstitial), before + 1);
    seconds(1.0);
    EXPECT_TRUE(m.interstitialAd->canShowAd());
    EXPECT_TRUE(m.ShowInterStitialAd());
}

TEST_F(AdsCallerManagerTest, TheFiveSecondReloadLeavesAnInterstitialStillOnScreen) {
    // Eight seconds on screen outlasts the five-second reload. At 6 s the manager's field already
    // holds the replacement while the service still shows the old ad; if the reload released that
    // one, it would be cut off. By 9 s it has closed by itself.
    ads.settings().openSeconds = 8.0;
    AdsCallerManager& m = startedManager();
    m.ShowInterStitialAd();
    seconds(6.0);
    ASSERT_TRUE(ads.fullScreenAd());
    EXPECT_TRUE(ads.fullScreenAd()->onScreen());
    EXPECT_NE(ads.fullScreenAd(), m.interstitialAd) << "the new one is held, the old one finishes";
    seconds(3.0);
    EXPECT_FALSE(ads.fullScreenAd());
}

// The preference is set after start-up, so one interstitial is loaded and ready, and its load is
// the one counted. The request then ends without a show request and without a pending reload, yet
// the direct call returns true.
TEST_F(AdsCallerManagerTest, WithNoadsTheRequestIsClearedWithNothingShownAndNoReload) {
    AdsCallerManager& m = startedManager();
    prefs.setInt("noads", 1);
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelFail, true);
    frames(1);
    EXPECT_EQ(prefs.getInt(QZVAdCaller::kLvlFailedAdCallDB), 0);
    EXPECT_FALSE(m.isInvoking("RequestInterstitial"));
    seconds(10.0);
    EXPECT_EQ(ads.stats(AdFormat::Interstitial).showsRequested, 0);
    EXPECT_EQ(loads(AdFormat::Interstitial), 1);
    EXPECT_TRUE(m.ShowInterStitialAd()) << "reported as shown";
}

// The five-second reload follows a show, and without a loaded ad there is no show, so a minute
// later the count is still 1.
TEST_F(AdsCallerManagerTest, OneFailedInterstitialLoadEndsInterstitialsForTheRun) {
    ads.settings().interstitial.outcome = LoadOutcome::NoFill;
    AdsCallerManager& m = startedManager();
    seconds(60.0);
    EXPECT_EQ(loads(AdFormat::Interstitial), 1);
    EXPECT_FALSE(m.ShowInterStitialAd());
}

TEST_F(AdsCallerManagerTest, AnInterstitialLoadWithNeitherAdNorErrorStoresZero) {
    ads.settings().interstitial.outcome = LoadOutcome::Empty;
    // Preset to 1 so that a 0 can only come from the load's answer. hasKey then tells a stored 0
    // from a deleted key.
    prefs.setInt("AdScreenShow", 1);
    startedManager();
    EXPECT_EQ(prefs.getInt("AdScreenShow"), 0);
    EXPECT_TRUE(prefs.hasKey("AdScreenShow"));
}

// The interstitial was loaded before ads were removed, so the check has to happen at show time as
// well. The call returns false here, whereas with "noads" set it returns true.
TEST_F(AdsCallerManagerTest, RemovingAdsKeepsAHeldInterstitialOffTheScreen) {
    AdsCallerManager& m = startedManager();
    QZVAdCaller::RemoveAllADS();
    EXPECT_FALSE(m.ShowInterStitialAd());
    frames(1);
    EXPECT_FALSE(m.bannerView->visible());
}

// ---- rewarded interstitial ---------------------------------------------------------------

TEST_F(AdsCallerManagerTest, ShowingWithNoRewardedAdHeldDoesNothingAtAll) {
    ads.settings().rewarded.outcome = LoadOutcome::NoFill;
    AdsCallerManager& m = startedManager();
    int grants = 0;
    m.onRewardVideoCompleted.addListener([&] { ++grants; });
    // Taken after start-up, because the failed load writes a log line of its own. From here on,
    // not even a message may be added.
    const std::size_t lines = Log::size();
    m.ShowRewardedInterstitialAd(nullptr);
    seconds(5.0);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Log::size(), lines);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
    EXPECT_FALSE(m.isInvoking("loadAd"));
}

TEST_F(AdsCallerManagerTest, AGrantRunsTheActionThenRaisesOnceThenLogs) {
    ads.settings().reward = Reward{"coins", 10.0};
    AdsCallerManager& m = startedManager();
    std::vector<std::string> order;
    const std::string logLine = "Rewarded interstitial ad rewarded the user. Type: coins, amount: 10.";
    // The listener looks for the log line at the moment it runs, so "raise" in the result proves
    // that the line had not been written yet. One vector thus checks all three steps of the order.
    m.onRewardVideoCompleted.addListener(
        [&] { order.push_back(Log::contains(logLine) ? "raise after log" : "raise"); });
    m.ShowRewardedInterstitialAd([&] { order.push_back("action"); });
    seconds(5.0);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "raise"}));
    EXPECT_EQ(Log::count(logLine), 1u);
    EXPECT_TRUE(Log::contains("Rewarded interstitial ad full screen content opened."));
    EXPECT_TRUE(Log::contains("Rewarded interstitial ad recorded an impression."));
    EXPECT_TRUE(Log::contains("Rewarded interstitial ad paid 1000 USD."));
    EXPECT_TRUE(Log::contains("Rewarded interstitial ad full screen content closed."));
}

TEST_F(AdsCallerManagerTest, TheRewardLogWritesTheAmountInFullWithNoTrailingZeros) {
    struct Case {
        double amount;
        const char* text;
    };
    // The large amounts matter: default stream formatting keeps six significant digits and would
    // give 1.23457e+06 for 1234567 and 1e+08 for 100000000.
    const Case cases[] = {
        {10.0, "10"}, {2.5, "2.5"}, {0.125, "0.125"}, {1234567.0, "1234567"}, {100000000.0, "100000000"}};
    AdsCallerManager& m = startedManager();
    for (const Case& c : cases) {
        // The held ad was loaded before this change, so the expected text relies on the service
        // reading the reward when the ad is shown or later. The six seconds at the end of each
        // pass let the next ad load.
        ads.settings().reward = Reward{"coins", c.amount};
        ASSERT_TRUE(m.rewardedInterstitialAd && m.rewardedInterstitialAd->canShowAd()) << c.text;
        m.ShowRewardedInterstitialAd(nullptr);
        seconds(6.0);
        EXPECT_EQ(
            Log::count(std::string("Rewarded interstitial ad rewarded the user. Type: coins, amount: ") + c.text + "."),
            1u)
            << c.amount;
    }
}

TEST_F(AdsCallerManagerTest, TheRewardFlagShowsTheRewardedAdWithNoAction) {
    AdsCallerManager& m = startedManager();
    int grants = 0;
    m.onRewardVideoCompleted.addListener([&] { ++grants; });
    QZVAdCaller::SetAdCall(AdType::Reward, AdLocation::MenuReward, true);
    seconds(4.0);
    EXPECT_EQ(grants, 1);
}

// The reward and the close each schedule a reload, and the second replaces what the first one
// loaded. With the start-up load that makes 1 + 1 + 1 = 3 requests, and one usable ad remains.
TEST_F(AdsCallerManagerTest, TheTwoReloadsAfterAGrantLeaveOneLoadedAd) {
    AdsCallerManager& m = startedManager();
    m.ShowRewardedInterstitialAd(nullptr);
    seconds(6.0);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 3) << "start-up, 1 s after the reward, 1 s after the close";
    ASSERT_TRUE(m.rewardedInterstitialAd);
    EXPECT_TRUE(m.rewardedInterstitialAd->canShowAd());
    EXPECT_EQ(Log::count("Loading the rewarded interstitial ad."), 3u);
}

TEST_F(AdsCallerManagerTest, TheReloadAtTheRewardLeavesAnAdStillOnScreen) {
    // The reload due one second after the reward, at 2 s, falls while the ad is still open until 5
    // s. It is skipped, so the count stays at 1, and the reload after the close at 6 s brings it
    // to 2.
    ads.settings().openSeconds = 5.0;
    ads.settings().rewardSeconds = 1.0;
    AdsCallerManager& m = startedManager();
    m.ShowRewardedInterstitialAd(nullptr);
    seconds(3.0);  // the reward came at 1 s, its reload at 2 s
    ASSERT_TRUE(ads.fullScreenAd());
    EXPECT_TRUE(ads.fullScreenAd()->onScreen());
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
    seconds(4.0);  // closed at 5 s, reloaded at 6 s
    EXPECT_FALSE(ads.fullScreenAd());
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 2);
    EXPECT_TRUE(m.rewardedInterstitialAd->canShowAd());
}

TEST_F(AdsCallerManagerTest, AReplacedLoadsAnswerIsReleasedNotKept) {
    AdsCallerManager& m = startedManager();
    m.LoadRewardedInterstitialAd();
    // Ten frames are shorter than the load's latency, so the second request starts while the first
    // is still unanswered.
    frames(10);
    m.LoadRewardedInterstitialAd();
    seconds(2.0);
    ASSERT_TRUE(m.rewardedInterstitialAd);
    EXPECT_EQ(Log::count("Rewarded interstitial ad loaded with response : "), 2u)
        << "start-up and the latest; the replaced answer is dropped";
}

TEST_F(AdsCallerManagerTest, AnEarlierLoadAnsweringLastIsReleasedInEveryFormat) {
    struct Case {
        const char* format;
        AdFormat kind;
        // Pointers to the load method and to a getter for the held ad let one loop put all three
        // formats through the same steps.
        void (AdsCallerManager::*load)();
        std::shared_ptr<FullScreenAd> (*held)(const AdsCallerManager&);
    };
    const Case cases[] = {
        {"interstitial", AdFormat::Interstitial, &AdsCallerManager::RequestInterstitial,
         [](const AdsCallerManager& m) -> std::shared_ptr<FullScreenAd> { return m.interstitialAd; }},
        {"rewarded", AdFormat::RewardedInterstitial, &AdsCallerManager::LoadRewardedInterstitialAd,
         [](const AdsCallerManager& m) -> std::shared_ptr<FullScreenAd> { return m.rewardedInterstitialAd; }},
        {"app-open", AdFormat::AppOpen, &AdsCallerManager::RequestAndLoadAppOpenAd,
         [](const AdsCallerManager& m) -> std::shared_ptr<FullScreenAd> { return m.appOpenAd; }},
    };
    for (const Case& c : cases) {
        AdsCallerManager& m = startedManager();
        AdLoadSettings& load = ads.settings().load(c.kind);
        // The first load takes 1.0 s and the second 0.1 s, so the answers come back in reverse
        // order. At 0.5 s the second ad is held; the first load's late answer at 1.0 s must not
        // replace or release it.
        load.latencySeconds = 1.0;
        (m.*c.load)();
        load.latencySeconds = 0.1;
        (m.*c.load)();
        seconds(0.5);
        const std::shared_ptr<FullScreenAd> latest = c.held(m);
        ASSERT_TRUE(latest) << c.format;
        seconds(1.0);  // the first load's answer arrives after the second's
        EXPECT_EQ(c.held(m), latest) << c.format;
        EXPECT_TRUE(latest->canShowAd()) << c.format;
        // The manager has to be gone before the next pass, or the new one would find an instance
        // in place and remove itself. The frame completes the destruction.
        engine.destroy(&m.gameObject());
        frames(1);
    }
}

TEST_F(AdsCallerManagerTest, AFailedRewardedLoadLogsOnceAndIsNotRetried) {
    ads.settings().rewarded.outcome = LoadOutcome::NoFill;
    startedManager();
    seconds(30.0);
    EXPECT_EQ(Log::count("rewarded interstitial ad failed to load an ad with error : Code: 3, Message: No fill."), 1u);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
}

TEST_F(AdsCallerManagerTest, AFailureToOpenLogsAndReloadsOneSecondLater) {
    AdsCallerManager& m = startedManager();
    // Switched on after start-up, so the ad loads normally and just its opening fails. No close
    // follows, so the failure itself has to schedule the reload.
    ads.settings().failToShow = true;
    m.ShowRewardedInterstitialAd(nullptr);
    frames(1);
    EXPECT_TRUE(Log::contains("Rewarded interstitial ad failed to open full screen content with error : "));
    EXPECT_TRUE(m.isInvoking("loadAd"));
    seconds(1.1);
    EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 2);
}

TEST_F(AdsCallerManagerTest, DestroyingTheRewardedAdLogsAndEmptiesTheField) {
    AdsCallerManager& m = startedManager();
    // This second owner keeps the ad object alive after the manager lets go, so it can still be
    // asked whether it is usable. The second destroy call finds the field empty and logs nothing.
    auto held = m.rewardedInterstitialAd;
    m.DestroyRewardedInterstitialAd();
    EXPECT_TRUE(Log::contains("Destroying rewarded interstitial ad."));
    EXPECT_FALSE(m.rewardedInterstitialAd);
    EXPECT_FALSE(held->canShowAd());
    m.DestroyRewardedInterstitialAd();
    EXPECT_EQ(Log::count("Destroying rewarded interstitial ad."), 1u);
}

// ---- app-open ----------------------------------------------------------------------------

TEST_F(AdsCallerManagerTest, AnAppOpenAdOlderThanFourHoursIsReloadedInsteadOfShown) {
    AdsCallerManager& m = startedManager();
    ASSERT_TRUE(m.appOpenAd);
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
    // One single step of four hours. The ad was loaded before it, so its age is now past the
    // limit. ShowAppOpenAd() then requests a new ad but does not show it when it arrives.
    engine.step(4.0 * 3600.0);
    EXPECT_FALSE(m.IsAppOpenAdAvailable());
    m.ShowAppOpenAd();
    frames(1);
    EXPECT_EQ(shows(AdFormat::AppOpen), 0);
    EXPECT_EQ(loads(AdFormat::AppOpen), 2);
    seconds(1.0);
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
}

TEST_F(AdsCallerManagerTest, AFreshAppOpenAdShowsAndTracksThatItIsShowing) {
    AdsCallerManager& m = startedManager();
    m.ShowAppOpenAd();
    frames(1);
    EXPECT_TRUE(m.isShowingAppOpenAd);
    // Asked again while the ad is on screen: the call is ignored, so just one show is counted at
    // the end.
    m.ShowAppOpenAd();
    seconds(4.0);
    EXPECT_FALSE(m.isShowingAppOpenAd);
    EXPECT_EQ(shows(AdFormat::AppOpen), 1);
    EXPECT_EQ(loads(AdFormat::AppOpen), 1) << "nothing loads an app-open ad again by itself";
}

// ---- the reward link across scenes -------------------------------------------------------

// The handler of a scene: counts the grants it received.
struct GrantHandler : Component {
    OT_CLASS(GrantHandler, Component)
public:
    static void registerMethods(ClassInfo& cls);

    // Points at a vector owned by the running test, because the handlers are created inside scene
    // builders. The test sets it before loading a scene and resets it at the end, so it does not
    // outlive the vector.
    static inline std::vector<std::string>* received = nullptr;
    std::string scene;
    void rewardedAdWatchedSucessfully() { received->push_back(scene); }
};
void GrantHandler::registerMethods(ClassInfo& cls) {
    // wire() refers to the method by its name as a string, so the spelling here must match the one
    // used when wiring, including "Sucessfully".
    cls.method("rewardedAdWatchedSucessfully", &GrantHandler::rewardedAdWatchedSucessfully);
}

// A grant travels from the manager's onRewardVideoCompleted to the channel's Raise, on to the
// listener in the current scene and from there to that scene's handler. The manager persists and
// the channel is an asset, so this link outlasts the menu, while listener and handler are replaced
// with the scene.
TEST_F(AdsCallerManagerTest, AGrantReachesTheHandlerOfTheSceneLoadedAtTheTime) {
    std::vector<std::string> received;
    GrantHandler::received = &received;
    GameEvent& channel = engine.assets().getOrCreate<GameEvent>("RewardVideoCompleted");
    auto sceneWithHandler = [&channel](const std::string& name, bool withManager) {
        // name and withManager are captured by value because the builder runs later, at
        // loadScene(), when the outer lambda's parameters no longer exist.
        return [&channel, name, withManager](Engine& e) {
            if (withManager) {
                auto& m = e.createObject("AdsCallerManager").addComponent<AdsCallerManager>();
                m.Android_RewardedAdwickIntestritialAdID = "unit/rewarded";
                m.onRewardVideoCompleted.wire(channel, "Raise");
            }
            GameObject& handlerObject = e.createObject("Handler");
            auto& handler = handlerObject.addComponent<GrantHandler>();
            handler.scene = name;
            auto& listener = e.createObject("RewardListener").addComponent<GameEventListenerVornicEvent>();
            listener.listener.Event = &channel;
            listener.toInvokeOnRaise.wire(handler, "rewardedAdWatchedSucessfully");
        };
    };
    engine.scenes().registerScene(0, "menu", sceneWithHandler("menu", true));
    engine.scenes().registerScene(1, "town", sceneWithHandler("town", true));
    engine.scenes().loadScene(0);
    seconds(2.0);
    AdsCallerManager* m = AdsCallerManager::Instance();
    ASSERT_TRUE(m);
    m->ShowRewardedInterstitialAd(nullptr);
    seconds(4.0);
    engine.scenes().loadScene(1);
    seconds(3.0);
    ASSERT_EQ(AdsCallerManager::Instance(), m) << "the town's copy removed itself";
    m->ShowRewardedInterstitialAd(nullptr);
    seconds(4.0);
    EXPECT_EQ(received, (std::vector<std::string>{"menu", "town"}));
    // Two grants, two raises: the manager created with the town removed itself and added none, and
    // the menu's handler did not hear the second.
    EXPECT_EQ(channel.timesRaised(), 2);
    GrantHandler::received = nullptr;
}

}  // namespace
}  // namespace ot::test
