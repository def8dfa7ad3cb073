/*
 * Binds the app-open format to the shared full-screen ad code, which does the loading and showing;
 * load() and the constructor both name that format.
 */
#include "platform/ads/AppOpenAd.h"

namespace ot {

void AppOpenAd::load(AdsService& service, const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    loadAs<AppOpenAd>(service, AdFormat::AppOpen, adUnitId, request, std::move(done));
}

AppOpenAd::AppOpenAd(std::weak_ptr<AdsService> service, std::string adUnitId, ResponseInfo responseInfo)
    : FullScreenAd(std::move(service), AdFormat::AppOpen, std::move(adUnitId), std::move(responseInfo)) {}

void AppOpenAd::show() { present(nullptr); }

}  // namespace ot
