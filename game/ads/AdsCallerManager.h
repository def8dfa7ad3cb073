#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"
#include "platform/ads/AdTypes.h"

namespace ot {
class AdsService;
class AppOpenAd;
class BannerView;
class InterstitialAd;
class PreferenceStore;
class RewardedInterstitialAd;
}  // namespace ot

// Owns every ad of the game for the whole run: one instance survives scene loads (the first created
// wins), it starts the ads service shortly after its first frame, loads each format once the service is
// ready, and every frame carries out the request flags that gameplay writes through QZVAdCaller.
// Rewarded ads are the one direct call; their grant goes out only through onRewardVideoCompleted.
class AdsCallerManager : public ot::Component {
    OT_CLASS(AdsCallerManager, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // Keyword carried by every rewarded-interstitial request.
    static inline const std::string kRewardedKeyword = "rewarded-play";
    // How long a loaded app-open ad counts as fresh.
    static constexpr std::int64_t kAppOpenTimeoutMicros = 4LL * 60 * 60 * 1'000'000;

    // ---- set in the scene ----
    bool Use2ndBannerBool = false;
    bool UseBanner = false;
    bool useTestIDs = false;
    std::string Android_AdwickAppId;
    std::string Android_AdwickBannerAdId;
    std::string Android_AdwickRectangleBannerAdId;
    std::string Android_AdwickIntestritialAdId;
    std::string Android_RewardedAdwickIntestritialAdID;
    std::string Android_OpenAdId;
    std::string Android_VornicAdId;
    // The other platform's set: kept with the scene, read by nothing.
    std::string ios_AdwickAppId;
    std::string ios_AdwickBannerAdId;
    std::string ios_AdwickRectangleBannerAdId;
    std::string ios_AdwickIntestritialAdId;
    std::string ios_RewardedAdwickIntestritialAdID;
    std::string ios_OpenAdId;
    std::string ios_VornicAdId;
    // Raised once per granted reward. It outlives the scene that wired it, so scenes wire it to a shared
    // event channel and listen to that channel.
    ot::WiredEvent onRewardVideoCompleted;

    // ---- working state ----
    static inline ot::Ref<AdsCallerManager> _instance;
    std::string AdwickAppId;
    std::string AdwickBannerAdId;
    std::string AdwickRectangleBannerAdId;
    std::string AdwickIntestritialAdId;
    std::string RewardedAdwickAdID;
    std::string OpenAdId;
    std::string VornicAdId;
    std::shared_ptr<ot::BannerView> bannerView;
    std::shared_ptr<ot::BannerView> RectangleBanner;
    std::shared_ptr<ot::InterstitialAd> interstitialAd;
    std::shared_ptr<ot::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<ot::AppOpenAd> appOpenAd;
    const std::int64_t APPOPEN_TIMEOUT = kAppOpenTimeoutMicros;
    // On the local clock, in microseconds.
    std::int64_t appOpenExpireTime = 0;
    bool isShowingAppOpenAd = false;
    // Load state of the top and of the rectangle banner: 0 none or failed, 1 loading, 2 loaded.
    static inline int BannerAdCounter = 0;
    static inline int BannerAdCounter_2 = 0;
    // Failed loads since the manager was created; never reset.
    int Bannercounter_1 = 0;
    int Bannercounter_2 = 0;

    // The live manager; searched for among the loaded objects when none has registered yet. Null when
    // there is none. Use the result within the current call only.
    static AdsCallerManager* Instance();
    bool AreAdsRemoved();

    void InitBanner();
    void ShowBanner();
    void HideBanner();
    void RequestBanner_2();
    void ShowBanner_2();
    void HideBanner_2();
    void RequestInterstitial();
    bool ShowInterStitialAd();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(std::function<void()> onReward);
    // The same with no reward action, for buttons and scripts.
    void ShowRewardedInterstitialAd();
    void DestroyRewardedInterstitialAd();
    void LogResponseInfo();
    void RequestAndLoadAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable();
    void ShowAppOpenAd();

    void DelaySett();
    void HandleInitCompleteAction(const ot::InitializationStatus& initstatus);
    // A pause or resume of the application changes nothing.
    void OnApplicationPause(bool pauseStatus);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void loadAd();
    void CopyAdUnitIds();
    void LoadFormatsAtStartUp();
    bool AdGuardPasses();
    ot::AdsService& Service();
    ot::PreferenceStore& Prefs();
    std::int64_t LocalClockMicros();
    // True when the flag held exactly 1; it is set back to 0 after `action`.
    bool HandleFlag(const std::string& key, void (AdsCallerManager::*action)());
    void ShowInterstitialForFlag() { ShowInterStitialAd(); }
    void IgnoreRequest() {}

    void AttachTopBannerHandlers(ot::BannerView& banner);
    void AttachRectangleBannerHandlers(ot::BannerView& banner);
    // Loads an ad of `Ad`'s format, superseding the format's load before (counted in `loads`). The answer
    // reaches `onLoaded` only while this manager lives and no later load has started; the ad of any other
    // answer is destroyed at once.
    template <class Ad>
    void LoadSuperseding(std::uint64_t AdsCallerManager::*loads, const std::string& adUnitId,
                         const ot::AdRequest& request,
                         void (AdsCallerManager::*onLoaded)(std::shared_ptr<Ad>, std::optional<ot::AdError>));
    void OnInterstitialLoaded(std::shared_ptr<ot::InterstitialAd> ad, std::optional<ot::AdError> error);
    void OnRewardedLoaded(std::shared_ptr<ot::RewardedInterstitialAd> ad, std::optional<ot::AdError> error);
    void AttachRewardedHandlers(ot::RewardedInterstitialAd& ad);
    void OnUserEarnedReward(const std::function<void()>& onReward, const ot::Reward& reward);
    void OnAppOpenLoaded(std::shared_ptr<ot::AppOpenAd> ad, std::optional<ot::AdError> error);

    // Each load of a format supersedes the answer of the one before.
    std::uint64_t interstitialLoad_ = 0;
    std::uint64_t rewardedLoad_ = 0;
    std::uint64_t appOpenLoad_ = 0;
};
