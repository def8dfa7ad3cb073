#pragma once

#include <string>

#include "engine/Component.h"
#include "game/ads/GameConstantsAndEnums.h"

namespace ot {
class PreferenceStore;
}

// The one door through which gameplay asks for interstitials and banner changes. Requests are integer
// flags in the preference store (1 = pending); the persistent ad manager polls them each frame and sets
// each handled flag back to 0, so a caller needs no link to the ad service, and a request made while no
// ad service exists waits in the store.
class QZVAdCaller : public ot::Component {
    OT_CLASS(QZVAdCaller, ot::Component)

public:
    static inline const std::string ADLOCATIONKEY = "AdLocation";

    // Request flags, polled by the ad manager.
    static inline const std::string kPauseAdCallDB = "PauseAdCallDB";
    static inline const std::string kLvlCompleteAdCallDB = "LvlCompleteAdCallDB";
    static inline const std::string kLvlFailedAdCallDB = "LvlFailedAdCallDB";
    static inline const std::string kRewardAdCallDB = "RewardAdCallDB";
    static inline const std::string kBannerAdCallDBShow = "BannerAdCallDBShow";
    static inline const std::string kBannerAdCallDBHide = "BannerAdCallDBHide";
    static inline const std::string kSmartBannerAdCallDBShow = "SmartBannerAdCallDBShow";
    static inline const std::string kSmartBannerAdCallDBHide = "SmartBannerAdCallDBHide";
    static inline const std::string kMRECAdCallDBShow = "MRECAdCallDBShow";
    static inline const std::string kMRECAdCallDBHide = "MRECAdCallDBHide";
    static inline const std::string kBannerAdRegenerate = "BannerAdRegenerate";

    // State keys of the ad side.
    static inline const std::string kAdsRemoved = "adsRemoved";
    static inline const std::string kNoAds = "noads";
    static inline const std::string kPServicesDB = "PServicesDB";
    static inline const std::string kRewardWacthed = "RewardWacthed";
    static inline const std::string kAdScreenShow = "AdScreenShow";

    // "AdCall_{0}" and "AdCompleteCall_{0}" with the type's member name.
    static const std::string& adCallKey(AdType adType);
    static std::string adCompleteCallKey(AdType adType);

    // The location of the last request whose location was not CloseAd.
    static inline AdLocation lastAdLocation = AdLocation::MainMenu;

    static void SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot);
    static void ShowHideMREC(bool on);
    static void ShowHideBanner(bool on);
    static void ShowHideSmartBanner(bool on);
    static void ShowMrectAndADPandHideSmart(bool on);
    static void RegenerateBannerAd();
    static void RemoveAllADS();
    static bool GetAdCall(AdType adType);
    static void SetAdCompleteCall(AdType adType, bool onOrNot);
    static bool GetAdCompleteCall(AdType adType);

private:
    // The running engine's store, or null (with one log line naming the operation) when none runs.
    static ot::PreferenceStore* store(const char* operation);
    static const std::string* requestFlag(AdType adType, AdLocation adLocation, bool onOrNot);
};
