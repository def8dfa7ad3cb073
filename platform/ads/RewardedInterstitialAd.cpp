/*
 * Runs the shared load and show flow for the rewarded interstitial format and passes the caller's
 * reward handler on to present().
 */
#include "platform/ads/RewardedInterstitialAd.h"

namespace ot {

void RewardedInterstitialAd::load(AdsService& service, const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback done) {
    loadAs<RewardedInterstitialAd>(service, AdFormat::RewardedInterstitial, adUnitId, request, std::move(done));
}

RewardedInterstitialAd::RewardedInterstitialAd(std::weak_ptr<AdsService> service, std::string adUnitId,
                                               ResponseInfo responseInfo)
    : FullScreenAd(std::move(service), AdFormat::RewardedInterstitial, std::move(adUnitId), std::move(responseInfo)) {}

void RewardedInterstitialAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
    // An empty handler is accepted: the ad opens and closes as usual and no reward is counted.
    present(std::move(onUserEarnedReward));
}

}  // namespace ot
