/*
 * Keeps one surviving manager that loads, shows and replaces the game's banner, interstitial,
 * rewarded and app-open ads. awake settles which instance lives and copies the ad ids; start
 * schedules DelaySett, and the service's ready answer is passed to the main thread before the
 * first loads. Meanwhile update turns stored flags into show and hide calls. Full-screen formats
 * load through LoadSuperseding, whose counter per format decides whether an answer is kept.
 * Callbacks that need the manager hold a Ref and check it when they run, because an answer can
 * arrive after the manager is gone.
 */
#include "game/ads/AdsCallerManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "game/ads/QZVAdCaller.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

namespace {

// A load can come back with neither an ad nor an error; the text is then empty and the log line
// ends after its prefix.
std::string errorText(const std::optional<ot::AdError>& error) { return error ? error->toString() : std::string(); }

}  // namespace

void AdsCallerManager::registerMethods(ot::ClassInfo& cls) {
    // The names given to invoke() in this file (DelaySett, ShowBanner, RequestInterstitial,
    // loadAd) must match the strings registered here, so rename both together.
    cls.method("InitBanner", &AdsCallerManager::InitBanner);
    cls.method("ShowBanner", &AdsCallerManager::ShowBanner);
    cls.method("HideBanner", &AdsCallerManager::HideBanner);
    cls.method("RequestBanner_2", &AdsCallerManager::RequestBanner_2);
    cls.method("ShowBanner_2", &AdsCallerManager::ShowBanner_2);
    cls.method("HideBanner_2", &AdsCallerManager::HideBanner_2);
    cls.method("RequestInterstitial", &AdsCallerManager::RequestInterstitial);
    cls.method("ShowInterStitialAd", &AdsCallerManager::ShowInterStitialAd);
    cls.method("LoadRewardedInterstitialAd", &AdsCallerManager::LoadRewardedInterstitialAd);
    cls.method("ShowRewardedInterstitialAd",
               static_cast<void (AdsCallerManager::*)()>(&AdsCallerManager::ShowRewardedInterstitialAd));
    cls.method("DestroyRewardedInterstitialAd", &AdsCallerManager::DestroyRewardedInterstitialAd);
    cls.method("LogResponseInfo", &AdsCallerManager::LogResponseInfo);
    cls.method("RequestAndLoadAppOpenAd", &AdsCallerManager::RequestAndLoadAppOpenAd);
    cls.method("DestroyAppOpenAd", &AdsCallerManager::DestroyAppOpenAd);
    cls.method("ShowAppOpenAd", &AdsCallerManager::ShowAppOpenAd);
    cls.method("DelaySett", &AdsCallerManager::DelaySett);
    cls.method("loadAd", &AdsCallerManager::loadAd);
    cls.method("OnApplicationPause", &AdsCallerManager::OnApplicationPause);
}

// ---- single instance ---------------------------------------------------------------------

namespace {
// Tests marked() as well as null, so that Instance() and awake() both pass over a marked manager
// and let another take its place.
bool isLive(const AdsCallerManager* manager) { return manager && !manager->marked(); }
}  // namespace

AdsCallerManager* AdsCallerManager::Instance() {
    if (AdsCallerManager* current = _instance.get(); isLive(current)) return current;
    ot::Engine* engine = ot::Engine::current();
    if (!engine) return nullptr;
    AdsCallerManager* found = engine->findObjectOfType<AdsCallerManager>();
    if (!found) return nullptr;
    // Adopts the found object just as awake() would, so a caller that gets here first still ends
    // up with a manager that survives scene loads.
    _instance = found;
    engine->dontDestroyOnLoad(found->gameObject());
    return found;
}

bool AdsCallerManager::AreAdsRemoved() { return false; }

void AdsCallerManager::awake() {
    CopyAdUnitIds();
    Prefs().setInt(QZVAdCaller::kRewardWacthed, 0);
    AdsCallerManager* current = _instance.get();
    // There are three cases: no live instance, so this one registers; another live instance, so
    // this object is destroyed; or Instance() has already adopted this object, so nothing is left
    // to do.
    if (!isLive(current)) {
        _instance = this;
        engine().dontDestroyOnLoad(gameObject());
    } else if (current != this) {
        // A copy in a later scene: gone before its first frame, so it never polls.
        engine().destroy(&gameObject());
    }
}

void AdsCallerManager::CopyAdUnitIds() {
    // Both banners share one sample id. The early return leaves AdwickAppId and VornicAdId as they
    // were, since only the scene's own set fills them.
    if (useTestIDs) {
        AdwickBannerAdId = ot::AdsService::kSampleBannerId;
        AdwickRectangleBannerAdId = ot::AdsService::kSampleBannerId;
        AdwickIntestritialAdId = ot::AdsService::kSampleInterstitialId;
        RewardedAdwickAdID = ot::AdsService::kSampleRewardedInterstitialId;
        OpenAdId = ot::AdsService::kSampleAppOpenId;
        return;
    }
    AdwickAppId = Android_AdwickAppId;
    AdwickBannerAdId = Android_AdwickBannerAdId;
    AdwickRectangleBannerAdId = Android_AdwickRectangleBannerAdId;
    AdwickIntestritialAdId = Android_AdwickIntestritialAdId;
    RewardedAdwickAdID = Android_RewardedAdwickIntestritialAdID;
    OpenAdId = Android_OpenAdId;
    VornicAdId = Android_VornicAdId;
}

// ---- start-up ----------------------------------------------------------------------------

void AdsCallerManager::start() {
    // These two counters are static and outlive any one manager, so a new manager has to put them
    // back to "none" itself.
    BannerAdCounter = 0;
    BannerAdCounter_2 = 0;
    invoke("DelaySett", 0.2f);
}

void AdsCallerManager::DelaySett() {
    ot::Ref<AdsCallerManager> self(this);
    Service().initialize([self](const ot::InitializationStatus& status) {
        if (AdsCallerManager* manager = self.get()) manager->HandleInitCompleteAction(status);
    });
}

void AdsCallerManager::HandleInitCompleteAction(const ot::InitializationStatus&) {
    ot::Ref<AdsCallerManager> self(this);
    Service().runOnMainThread([self] {
        // The queued call runs later, so the manager is checked again here, and one already marked
        // is skipped before it starts any load.
        if (AdsCallerManager* manager = self.get(); isLive(manager)) manager->LoadFormatsAtStartUp();
    });
}

void AdsCallerManager::LoadFormatsAtStartUp() {
    // Removed ads stop the banners, the interstitial and the app-open ad, but not the rewarded ad
    // below, which is loaded in either case.
    if (Prefs().getInt(QZVAdCaller::kAdsRemoved) == 0) {
        if (UseBanner) {
            InitBanner();
            if (Use2ndBannerBool) RequestBanner_2();
        }
        RequestInterstitial();
        RequestAndLoadAppOpenAd();
    }
    LoadRewardedInterstitialAd();
}

void AdsCallerManager::OnApplicationPause(bool) {}

// ---- the per-frame poll ------------------------------------------------------------------

bool AdsCallerManager::HandleFlag(const std::string& key, void (AdsCallerManager::*action)()) {
    ot::PreferenceStore& prefs = Prefs();
    // Only the value 1 is a request; a 0 or a 2, for example, is left untouched and no action
    // runs.
    if (prefs.getInt(key) != 1) return false;
    (this->*action)();
    // The flag is cleared whatever the action achieved. A show request made while no ad is ready
    // is therefore used up, not retried on the next frame.
    prefs.setInt(key, 0);
    return true;
}

void AdsCallerManager::update() {
    using Q = QZVAdCaller;
    // One interstitial flag per frame; the others wait for the following frames.
    if (!HandleFlag(Q::kPauseAdCallDB, &AdsCallerManager::ShowInterstitialForFlag) &&
        !HandleFlag(Q::kLvlCompleteAdCallDB, &AdsCallerManager::ShowInterstitialForFlag)) {
        HandleFlag(Q::kLvlFailedAdCallDB, &AdsCallerManager::ShowInterstitialForFlag);
    }
    // Each show flag is handled before its hide flag, so when both are 1 in the same frame the
    // banner ends up hidden. The smart-banner and banner flags drive the same top banner, and the
    // later pair has the last word: a smart-banner hide together with a banner show leaves it
    // visible if the ad guard passes.
    HandleFlag(Q::kMRECAdCallDBShow, &AdsCallerManager::ShowBanner_2);
    HandleFlag(Q::kMRECAdCallDBHide, &AdsCallerManager::HideBanner_2);
    HandleFlag(Q::kSmartBannerAdCallDBShow, &AdsCallerManager::ShowBanner);
    HandleFlag(Q::kSmartBannerAdCallDBHide, &AdsCallerManager::HideBanner);
    HandleFlag(Q::kBannerAdCallDBShow, &AdsCallerManager::ShowBanner);
    HandleFlag(Q::kBannerAdCallDBHide, &AdsCallerManager::HideBanner);
    // The flag is consumed without any effect, so that it does not stay at 1.
    HandleFlag(Q::kBannerAdRegenerate, &AdsCallerManager::IgnoreRequest);
    HandleFlag(Q::kRewardAdCallDB,
               static_cast<void (AdsCallerManager::*)()>(&AdsCallerManager::ShowRewardedInterstitialAd));
}

// ---- shared helpers ----------------------------------------------------------------------

ot::AdsService& AdsCallerManager::Service() { return ot::AdsService::of(engine()); }

ot::PreferenceStore& AdsCallerManager::Prefs() { return engine().prefs(); }

// The device's local clock: the engine's real time, so runs stay reproducible.
std::int64_t AdsCallerManager::LocalClockMicros() { return engine().clock().realMicros(); }

// Guards the banners and the interstitial, and is asked again at show time because the network or
// the preferences may have changed since the load. Rewarded ads do not consult it, and app-open
// ads look at kAdsRemoved alone.
bool AdsCallerManager::AdGuardPasses() {
    ot::PreferenceStore& prefs = Prefs();
    return prefs.getInt(QZVAdCaller::kPServicesDB) == 0 &&
           Service().reachability() != ot::NetworkReachability::NotReachable &&
           prefs.getInt(QZVAdCaller::kAdsRemoved) == 0;
}

// ---- top banner --------------------------------------------------------------------------

void AdsCallerManager::InitBanner() {
    if (!AdGuardPasses()) return;
    BannerAdCounter = 1;
    if (bannerView) bannerView->destroy();
    bannerView = ot::BannerView::create(Service(), AdwickBannerAdId, ot::AdSize::banner(), ot::AdPosition::Top);
    // The handlers go on before loadAd, so that no answer can come in before there is something to
    // receive it.
    AttachTopBannerHandlers(*bannerView);
    bannerView->loadAd(ot::AdRequest{});
}

void AdsCallerManager::AttachTopBannerHandlers(ot::BannerView& banner) {
    ot::Ref<AdsCallerManager> self(this);
    banner.onBannerAdLoaded = [self] {
        AdsCallerManager* manager = self.get();
        if (!manager) return;
        // Every loaded event, also the service's own reloads: a hidden banner comes back 2 s later.
        manager->invoke("ShowBanner", 2.0f);
        // Only the 1 set by InitBanner moves on to 2; a later reload finds 2 and leaves it.
        if (BannerAdCounter == 1) BannerAdCounter = 2;
    };
    banner.onBannerAdLoadFailed = [self](const ot::AdError&) {
        AdsCallerManager* manager = self.get();
        if (!manager) return;
        ++manager->Bannercounter_1;
        BannerAdCounter = 0;
        // Failures one and two each start another request and the third stops, so a run of
        // failures makes three requests in all. The count is never reset, so a failure hours later
        // uses up the same allowance.
        if (manager->Bannercounter_1 <= 2) manager->InitBanner();
    };
}

void AdsCallerManager::ShowBanner() {
    if (AdGuardPasses() && bannerView) bannerView->show();
}

// Hiding skips the ad guard, so a visible banner can still be taken down when the network is lost
// or ads have been removed.
void AdsCallerManager::HideBanner() {
    if (bannerView) bannerView->hide();
}

// ---- rectangle banner --------------------------------------------------------------------

void AdsCallerManager::RequestBanner_2() {
    if (!Use2ndBannerBool || !AdGuardPasses()) return;
    BannerAdCounter_2 = 1;
    if (RectangleBanner) RectangleBanner->destroy();
    RectangleBanner = ot::BannerView::create(Service(), AdwickRectangleBannerAdId, ot::AdSize::mediumRectangle(),
                                             ot::AdPosition::BottomLeft);
    AttachRectangleBannerHandlers(*RectangleBanner);
    RectangleBanner->loadAd(ot::AdRequest{});
}

void AdsCallerManager::AttachRectangleBannerHandlers(ot::BannerView& banner) {
    ot::Ref<AdsCallerManager> self(this);
    banner.onBannerAdLoaded = [self] {
        AdsCallerManager* manager = self.get();
        // After the first load the state is 2, so the service's own reloads stop here and do not
        // hide a rectangle that has been shown in the meantime.
        if (!manager || BannerAdCounter_2 != 1) return;
        // Only the first load after a request hides it: it waits for a show request.
        manager->HideBanner_2();
        BannerAdCounter_2 = 2;
    };
    banner.onBannerAdLoadFailed = [self](const ot::AdError&) {
        AdsCallerManager* manager = self.get();
        if (!manager) return;
        ++manager->Bannercounter_2;
        BannerAdCounter_2 = 0;
        // Follows the same rule as the top banner, with its own count: two retries, then no more
        // after the third failure.
        if (manager->Bannercounter_2 <= 2) manager->RequestBanner_2();
    };
}

void AdsCallerManager::ShowBanner_2() {
    if (AdGuardPasses() && Use2ndBannerBool && RectangleBanner) RectangleBanner->show();
}

void AdsCallerManager::HideBanner_2() {
    if (Use2ndBannerBool && RectangleBanner) RectangleBanner->hide();
}

// ---- loads -------------------------------------------------------------------------------

template <class Ad>
void AdsCallerManager::LoadSuperseding(std::uint64_t AdsCallerManager::*loads, const std::string& adUnitId,
                                       const ot::AdRequest& request,
                                       void (AdsCallerManager::*onLoaded)(std::shared_ptr<Ad>,
                                                                          std::optional<ot::AdError>)) {
    // Each request takes the next number and its callback remembers it. If load 1 is still pending
    // when load 2 starts, the counter holds 2; the answer to load 1 then fails the comparison and
    // its ad is destroyed, while the answer to load 2 reaches onLoaded. The counter is reached
    // through a member pointer, so the formats do not supersede one another.
    const std::uint64_t load = ++(this->*loads);
    ot::Ref<AdsCallerManager> self(this);
    Ad::load(Service(), adUnitId, request,
             [self, load, loads, onLoaded](std::shared_ptr<Ad> ad, std::optional<ot::AdError> error) {
                 AdsCallerManager* manager = self.get();
                 if (manager && load == manager->*loads) {
                     (manager->*onLoaded)(std::move(ad), std::move(error));
                 } else if (ad) {
                     // The manager is gone or a later load is under way: this answer is released, not kept.
                     ad->destroy();
                 }
             });
}

// ---- interstitial ------------------------------------------------------------------------

void AdsCallerManager::RequestInterstitial() {
    if (!AdGuardPasses()) return;
    // The field keeps the destroyed ad (which can no longer show) until a new one arrives. One still on
    // screen is left to finish; the service lets it go at its close.
    if (interstitialAd && !interstitialAd->showing()) interstitialAd->destroy();
    LoadSuperseding(&AdsCallerManager::interstitialLoad_, AdwickIntestritialAdId, ot::AdRequest{},
                    &AdsCallerManager::OnInterstitialLoaded);
}

void AdsCallerManager::OnInterstitialLoaded(std::shared_ptr<ot::InterstitialAd> ad, std::optional<ot::AdError> error) {
    // A failed load leaves both the held ad and kAdScreenShow as they were; the flag goes to 0
    // only when the answer has neither an ad nor an error.
    if (error) {
        if (ad) ad->destroy();
        return;
    }
    if (!ad) {
        Prefs().setInt(QZVAdCaller::kAdScreenShow, 0);
        return;
    }
    Prefs().setInt(QZVAdCaller::kAdScreenShow, 1);
    if (interstitialAd && interstitialAd != ad && !interstitialAd->showing()) interstitialAd->destroy();
    interstitialAd = std::move(ad);
}

// The result does not always mean that an ad appeared. With a showable ad held and kNoAds set, it
// returns true and shows nothing; false means that no ad was ready or the ad guard refused.
bool AdsCallerManager::ShowInterStitialAd() {
    if (!interstitialAd || !interstitialAd->canShowAd()) return false;
    if (Prefs().getInt(QZVAdCaller::kNoAds) != 0) return true;
    // Removed ads, the services switch and no network keep a held interstitial off the screen too.
    if (!AdGuardPasses()) return false;
    interstitialAd->show();
    // Lines up the next ad five seconds after the show. If this one is still on screen by then,
    // RequestInterstitial loads the replacement without destroying it.
    invoke("RequestInterstitial", 5.0f);
    return true;
}

// ---- rewarded interstitial ---------------------------------------------------------------

void AdsCallerManager::loadAd() { LoadRewardedInterstitialAd(); }

void AdsCallerManager::LoadRewardedInterstitialAd() {
    // An ad still on screen is never destroyed under the user: its close schedules the reload.
    if (rewardedInterstitialAd && rewardedInterstitialAd->showing()) return;
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->destroy();
        // Clearing the field makes ShowRewardedInterstitialAd do nothing until the new ad arrives.
        rewardedInterstitialAd = nullptr;
    }
    ot::Log::info("Loading the rewarded interstitial ad.");
    LoadSuperseding(&AdsCallerManager::rewardedLoad_, RewardedAdwickAdID, ot::AdRequest{{kRewardedKeyword}},
                    &AdsCallerManager::OnRewardedLoaded);
}

void AdsCallerManager::OnRewardedLoaded(std::shared_ptr<ot::RewardedInterstitialAd> ad,
                                        std::optional<ot::AdError> error) {
    // An error counts as a failure even if an ad came with it, and that ad is released. Nothing is
    // retried from here.
    if (!ad || error) {
        if (ad) ad->destroy();
        ot::Log::error("rewarded interstitial ad failed to load an ad with error : " + errorText(error));
        return;
    }
    ot::Log::info("Rewarded interstitial ad loaded with response : " + ad->responseInfo().toString());
    if (rewardedInterstitialAd && rewardedInterstitialAd != ad && !rewardedInterstitialAd->showing()) {
        rewardedInterstitialAd->destroy();
    }
    rewardedInterstitialAd = std::move(ad);
    // Handlers belong to the single ad object, so each newly loaded ad needs its own set before it
    // can be shown.
    AttachRewardedHandlers(*rewardedInterstitialAd);
}

void AdsCallerManager::AttachRewardedHandlers(ot::RewardedInterstitialAd& ad) {
    ot::Ref<AdsCallerManager> self(this);
    ad.onAdPaid = [](const ot::AdValue& value) {
        ot::Log::info(fmt::format("Rewarded interstitial ad paid {} {}.", value.value, value.currencyCode));
    };
    ad.onAdImpressionRecorded = [] { ot::Log::info("Rewarded interstitial ad recorded an impression."); };
    ad.onAdClicked = [] { ot::Log::info("Rewarded interstitial ad was clicked."); };
    ad.onAdFullScreenContentOpened = [] { ot::Log::info("Rewarded interstitial ad full screen content opened."); };
    ad.onAdFullScreenContentClosed = [self] {
        ot::Log::info("Rewarded interstitial ad full screen content closed.");
        if (AdsCallerManager* manager = self.get()) manager->invoke("loadAd", 1.0f);
    };
    // A show that fails is followed by a reload just like a close, because otherwise the ad that
    // could not open would stay in the field.
    ad.onAdFullScreenContentFailed = [self](const ot::AdError& error) {
        ot::Log::error("Rewarded interstitial ad failed to open full screen content with error : " + error.toString());
        if (AdsCallerManager* manager = self.get()) manager->invoke("loadAd", 1.0f);
    };
}

void AdsCallerManager::ShowRewardedInterstitialAd() { ShowRewardedInterstitialAd(nullptr); }

void AdsCallerManager::ShowRewardedInterstitialAd(std::function<void()> onReward) {
    // With no showable ad the call ends here and onReward is dropped without being run.
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->canShowAd()) return;
    ot::Ref<AdsCallerManager> self(this);
    rewardedInterstitialAd->show([self, onReward = std::move(onReward)](const ot::Reward& reward) {
        if (AdsCallerManager* manager = self.get()) manager->OnUserEarnedReward(onReward, reward);
    });
}

void AdsCallerManager::OnUserEarnedReward(const std::function<void()>& onReward, const ot::Reward& reward) {
    // The caller's own action runs before the shared event, so listeners to the event find its
    // effects already in place.
    if (onReward) onReward();
    onRewardVideoCompleted.invoke();
    ot::Log::info("Rewarded interstitial ad rewarded the user. Type: " + reward.type +
                  ", amount: " + ot::NumberText::shortest(reward.amount) + ".");
    // If the ad is still on screen after this second, the reload returns early and the one
    // scheduled at the close does the work. If both get through, the later load supersedes the
    // earlier one.
    invoke("loadAd", 1.0f);
}

// Drops only the ad that is held. The load counter is not raised, so a load already under way
// still delivers its ad afterwards.
void AdsCallerManager::DestroyRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) return;
    ot::Log::info("Destroying rewarded interstitial ad.");
    rewardedInterstitialAd->destroy();
    rewardedInterstitialAd = nullptr;
}

void AdsCallerManager::LogResponseInfo() {
    if (rewardedInterstitialAd) ot::Log::info(rewardedInterstitialAd->responseInfo().toString());
}

// ---- app-open ----------------------------------------------------------------------------

void AdsCallerManager::RequestAndLoadAppOpenAd() {
    if (Prefs().getInt(QZVAdCaller::kAdsRemoved) != 0) return;
    DestroyAppOpenAd();
    LoadSuperseding(&AdsCallerManager::appOpenLoad_, OpenAdId, ot::AdRequest{}, &AdsCallerManager::OnAppOpenLoaded);
}

void AdsCallerManager::OnAppOpenLoaded(std::shared_ptr<ot::AppOpenAd> ad, std::optional<ot::AdError> error) {
    if (!ad || error) {
        if (ad) ad->destroy();
        return;
    }
    if (appOpenAd && appOpenAd != ad && !appOpenAd->showing()) appOpenAd->destroy();
    appOpenAd = std::move(ad);
    // The expiry is counted from arrival, not from the request: an ad that arrives when the clock
    // reads 1 hour is good until 5 hours. Four hours are 14,400,000,000 microseconds, more than 32
    // bits can hold, so keep this arithmetic in 64 bits.
    appOpenExpireTime = LocalClockMicros() + APPOPEN_TIMEOUT;
    ot::Ref<AdsCallerManager> self(this);
    // These two handlers keep isShowingAppOpenAd in step with the screen, and ShowAppOpenAd relies
    // on it to refuse a second show.
    appOpenAd->onAdFullScreenContentOpened = [self] {
        if (AdsCallerManager* manager = self.get()) manager->isShowingAppOpenAd = true;
    };
    appOpenAd->onAdFullScreenContentClosed = [self] {
        if (AdsCallerManager* manager = self.get()) manager->isShowingAppOpenAd = false;
    };
}

void AdsCallerManager::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd = nullptr;
}

bool AdsCallerManager::IsAppOpenAdAvailable() {
    // The comparison is strict, so an ad whose expiry equals the current time already counts as
    // stale.
    return appOpenAd && appOpenAd->canShowAd() && LocalClockMicros() < appOpenExpireTime;
}

void AdsCallerManager::ShowAppOpenAd() {
    if (Prefs().getInt(QZVAdCaller::kAdsRemoved) != 0 || isShowingAppOpenAd) return;
    if (IsAppOpenAdAvailable()) {
        appOpenAd->show();
    } else {
        // A missing or stale ad is replaced, but the new one is not shown when it arrives; that
        // takes another call to ShowAppOpenAd.
        RequestAndLoadAppOpenAd();
    }
}
