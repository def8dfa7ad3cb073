/*
 * Writes ad requests and their completion state into the running engine's preference store. The
 * show and hide helpers funnel into SetAdCall, which raises the request flag that requestFlag
 * picks, records the location and stores the on/off state under a key per ad type. The Get methods
 * read those per-type keys back, not the request flags. Each access goes through store(), so
 * without a running engine setters change nothing and getters answer false.
 */
#include "game/ads/QZVAdCaller.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

// Built once: the key is asked for with every request.
const std::string& QZVAdCaller::adCallKey(AdType adType) {
    // The array index doubles as the enum value, so its size of 5 has to cover AdType from 0 to 4.
    // Initialization of a function-local static runs once, even when several threads arrive
    // together.
    static const std::array<std::string, 5> keys = [] {
        std::array<std::string, 5> built;
        for (std::size_t i = 0; i < built.size(); ++i) built[i] = "AdCall_" + enumName(static_cast<AdType>(i));
        return built;
    }();
    const auto index = static_cast<std::size_t>(adType);
    if (index < keys.size()) return keys[index];
    // For a value outside the enum, 7 for instance, the key "AdCall_7" is built in a per-thread
    // buffer. The returned reference shows that text only until the next such call on the same
    // thread, so copy it if it has to last.
    thread_local std::string other;
    other = "AdCall_" + enumName(adType);
    return other;
}

std::string QZVAdCaller::adCompleteCallKey(AdType adType) { return "AdCompleteCall_" + enumName(adType); }

ot::PreferenceStore* QZVAdCaller::store(const char* operation) {
    ot::Engine* engine = ot::Engine::current();
    if (!engine) {
        ot::Log::error(std::string("QZVAdCaller.") + operation + ": no running engine, request ignored");
        return nullptr;
    }
    return &engine->prefs();
}

// Picks the flag to raise, or null when the combination has none, such as an interstitial at
// CloseAd. For interstitials the location decides, with MainMenu and LevelClear sharing one flag;
// for the three banner kinds onOrNot chooses between the show and hide flags.
const std::string* QZVAdCaller::requestFlag(AdType adType, AdLocation adLocation, bool onOrNot) {
    switch (adType) {
        case AdType::Interstitial:
            switch (adLocation) {
                case AdLocation::MainMenu:
                case AdLocation::LevelClear:
                    return &kLvlCompleteAdCallDB;
                case AdLocation::LevelPause:
                    return &kPauseAdCallDB;
                case AdLocation::LevelFail:
                    return &kLvlFailedAdCallDB;
                default:
                    return nullptr;
            }
        case AdType::Reward:
            return &kRewardAdCallDB;
        case AdType::Banner:
            return onOrNot ? &kBannerAdCallDBShow : &kBannerAdCallDBHide;
        case AdType::SmartBanner:
            return onOrNot ? &kSmartBannerAdCallDBShow : &kSmartBannerAdCallDBHide;
        case AdType::MREC:
            return onOrNot ? &kMRECAdCallDBShow : &kMRECAdCallDBHide;
    }
    return nullptr;
}

void QZVAdCaller::SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot) {
    ot::PreferenceStore* prefs = store("SetAdCall");
    if (!prefs) return;
    // A flag is set, never counted: several requests between two polls are one request.
    if (const std::string* flag = requestFlag(adType, adLocation, onOrNot)) prefs->setInt(*flag, 1);
    // A CloseAd request leaves lastAdLocation at the earlier place, yet the stored location text
    // below does become "CloseAd".
    if (adLocation != AdLocation::CloseAd) lastAdLocation = adLocation;
    prefs->setString(ADLOCATIONKEY, enumName(adLocation));
    prefs->setInt(adCallKey(adType), onOrNot ? 1 : 0);
}

void QZVAdCaller::ShowHideMREC(bool on) { SetAdCall(AdType::MREC, AdLocation::MREC, on); }

void QZVAdCaller::ShowHideBanner(bool on) { SetAdCall(AdType::Banner, AdLocation::Banner, on); }

void QZVAdCaller::ShowHideSmartBanner(bool on) { SetAdCall(AdType::SmartBanner, AdLocation::SmartBanner, on); }

void QZVAdCaller::ShowMrectAndADPandHideSmart(bool on) {
    SetAdCall(AdType::MREC, AdLocation::MREC, on);
    SetAdCall(AdType::Banner, AdLocation::Banner, on);
    SetAdCall(AdType::SmartBanner, AdLocation::SmartBanner, on);
}

void QZVAdCaller::RegenerateBannerAd() {
    if (ot::PreferenceStore* prefs = store("RegenerateBannerAd")) prefs->setInt(kBannerAdRegenerate, 1);
}

void QZVAdCaller::RemoveAllADS() {
    ot::PreferenceStore* prefs = store("RemoveAllADS");
    if (!prefs) return;
    // The removal is recorded before the three hide requests go out, each of which also sets its
    // type's on/off state to 0.
    prefs->setInt(kAdsRemoved, 1);
    SetAdCall(AdType::Banner, AdLocation::Banner, false);
    SetAdCall(AdType::MREC, AdLocation::MREC, false);
    SetAdCall(AdType::SmartBanner, AdLocation::SmartBanner, false);
}

bool QZVAdCaller::GetAdCall(AdType adType) {
    ot::PreferenceStore* prefs = store("GetAdCall");
    return prefs && prefs->getInt(adCallKey(adType)) == 1;
}

void QZVAdCaller::SetAdCompleteCall(AdType adType, bool onOrNot) {
    if (ot::PreferenceStore* prefs = store("SetAdCompleteCall"))
        prefs->setInt(adCompleteCallKey(adType), onOrNot ? 1 : 0);
}

bool QZVAdCaller::GetAdCompleteCall(AdType adType) {
    ot::PreferenceStore* prefs = store("GetAdCompleteCall");
    return prefs && prefs->getInt(adCompleteCallKey(adType)) == 1;
}
