/*
 * Binds the shared full-screen ad flow to the interstitial format, for both loading and
 * construction.
 */
#include "platform/ads/InterstitialAd.h"

namespace ot {

void InterstitialAd::load(AdsService& service, const std::string& adUnitId, const AdRequest& request,
                          LoadCallback done) {
    loadAs<InterstitialAd>(service, AdFormat::Interstitial, adUnitId, request, std::move(done));
}

InterstitialAd::InterstitialAd(std::weak_ptr<AdsService> service, std::string adUnitId, ResponseInfo responseInfo)
    : FullScreenAd(std::move(service), AdFormat::Interstitial, std::move(adUnitId), std::move(responseInfo)) {}

// With no reward handler, opened() and closed() skip their reward steps.
void InterstitialAd::show() { present(nullptr); }

}  // namespace ot
