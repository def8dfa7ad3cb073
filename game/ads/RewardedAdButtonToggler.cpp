/*
 * Polls the rewarded ad through AdsCallerManager and sets its buttons active or inactive to match.
 * start() schedules CheckAdAvailability by its registered name; without a manager at that moment
 * the component disables itself and schedules nothing.
 */
#include "game/ads/RewardedAdButtonToggler.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/ads/AdsCallerManager.h"
#include "platform/ads/RewardedInterstitialAd.h"

void RewardedAdButtonToggler::registerMethods(ot::ClassInfo& cls) {
    cls.method("CheckAdAvailability", &RewardedAdButtonToggler::CheckAdAvailability);
}

void RewardedAdButtonToggler::start() {
    if (!AdsCallerManager::Instance()) {
        ot::Log::error("AdsCallerManager instance not found.");
        setEnabled(false);
        return;
    }
    // The negated comparison also catches NaN, which a plain checkInterval <= 0 would let through
    // to the repeating call.
    if (!(checkInterval > 0.0f)) {
        ot::Log::error(
            fmt::format("RewardedAdButtonToggler on {}: checkInterval must be above 0, got {:f}; "
                        "checking once only",
                        gameObject().name(), checkInterval));
        invoke("CheckAdAvailability", 0.0f);
        return;
    }
    invokeRepeating("CheckAdAvailability", 0.0f, checkInterval);
}

void RewardedAdButtonToggler::CheckAdAvailability() {
    AdsCallerManager* manager = AdsCallerManager::Instance();
    // A missing manager or a missing ad object counts as unavailable, so the buttons are hidden
    // then too.
    isAvailable = manager && manager->rewardedInterstitialAd && manager->rewardedInterstitialAd->canShowAd();
    for (const ot::Ref<ot::GameObject>& button : buttonsToToggle) {
        if (ot::GameObject* object = button.get()) object->setActive(isAvailable);
    }
}
