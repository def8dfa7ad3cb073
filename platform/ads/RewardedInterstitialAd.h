#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/FullScreenAd.h"
#include "platform/services/InlineFunction.h"

namespace ot {

// A rewarded interstitial of the simulated ads service: the reward handler given to show() runs when
// the user has earned the reward (when, relative to the close, is a setting of the service).
class RewardedInterstitialAd : public FullScreenAd {
public:
    using LoadCallback = InlineFunction<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>), 64>;

    static void load(AdsService& service, const std::string& adUnitId, const AdRequest& request, LoadCallback done);

    // Made by load().
    RewardedInterstitialAd(std::weak_ptr<AdsService> service, std::string adUnitId, ResponseInfo responseInfo);

    void show(std::function<void(const Reward&)> onUserEarnedReward);
};

}  // namespace ot
