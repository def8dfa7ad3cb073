#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/FullScreenAd.h"
#include "platform/services/InlineFunction.h"

namespace ot {

// An app-open ad of the simulated ads service.
class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = InlineFunction<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>), 64>;

    // The answer arrives in a later frame: an ad and no error, or no ad and (usually) an error.
    static void load(AdsService& service, const std::string& adUnitId, const AdRequest& request, LoadCallback done);

    // Made by load().
    AppOpenAd(std::weak_ptr<AdsService> service, std::string adUnitId, ResponseInfo responseInfo);

    void show();
};

}  // namespace ot
