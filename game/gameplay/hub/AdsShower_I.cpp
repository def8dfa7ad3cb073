#include "game/gameplay/hub/AdsShower_I.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/ads/QZVAdCaller.h"

void AdsShower_I::registerMethods(ot::ClassInfo& cls) {
    cls.method("resetTimer", &AdsShower_I::resetTimer);
    cls.method("startTimerFun", &AdsShower_I::startTimerFun);
    cls.method("showAd", &AdsShower_I::showAd);
    cls.method("checkLevelAndCallAd", &AdsShower_I::checkLevelAndCallAd);
    cls.method("showHideRectBannerAd", &AdsShower_I::showHideRectBannerAd);
}

void AdsShower_I::awake() { instance = this; }

void AdsShower_I::start() { resetTimer(); }

void AdsShower_I::resetTimer() {
    cancelInvoke("startTimerFun");
    invoke("startTimerFun", adShowAfterTime);
}

void AdsShower_I::startTimerFun() {
    // Only exactly 1 stops the cycle, until the next resetTimer.
    if (engine().prefs().getInt(kAdsRemovedKey, 0) == 1) return;
    startTimer = true;
    timeRemaining = time;
    showAdTimerEvent.invoke();
}

void AdsShower_I::update() {
    if (!startTimer) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine().clock().deltaTime();
        showCountdown();
    } else {
        showAd();
    }
}

void AdsShower_I::showCountdown() {
    if (ot::Text* label = myCashText.get()) label->setText(kCountdownPrefix + wholeSeconds(timeRemaining));
}

void AdsShower_I::showAd() {
    resetTimer();
    timeRemaining = 0.0f;
    startTimer = false;
    hideAdTimerEvent.invoke();
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
}

void AdsShower_I::checkLevelAndCallAd() { resetTimer(); }

void AdsShower_I::showHideRectBannerAd(bool val) {
    ot::Log::error(std::string("showHideRectBannerAd ") + (val ? "True" : "False"));
    QZVAdCaller::SetAdCall(AdType::MREC, AdLocation::MREC, val);
}

std::string AdsShower_I::wholeSeconds(float seconds) {
    const double rounded = std::round(static_cast<double>(seconds));
    if (rounded == 0.0 || std::isnan(rounded)) return "0";
    return fmt::format("{:.0f}", rounded);
}

void AdsShower_I::describeScreen(std::vector<std::string>& lines) const {
    if (startTimer) {
        lines.push_back("ad countdown " + wholeSeconds(timeRemaining) + " s");
    } else if (isInvoking("startTimerFun")) {
        lines.push_back("ad countdown waiting");
    } else {
        lines.push_back("ad countdown stopped");
    }
}
