#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsService.h"

namespace ot {

// A banner of the simulated ads service. A loaded banner is on screen unless it is hidden. The handle
// stays safe to use after destroy(): it then shows nothing, loads nothing and raises no more events.
// Its events arrive through the engine's main-thread queue; a handler may destroy the banner.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> create(AdsService& service, std::string adUnitId, AdSize size,
                                              AdPosition position);
    // Use create(): the service must know the banner to show it.
    BannerView(std::weak_ptr<AdsService> service, std::string adUnitId, AdSize size, AdPosition position);

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    void destroy();

    bool destroyed() const { return destroyed_; }
    bool loaded() const { return loaded_; }
    bool hidden() const { return hidden_; }
    // Loaded, not hidden, not destroyed.
    bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;

private:
    void answer(const AdsService::LoadDecision& decision);
    void scheduleRefresh(AdsService& service);
    void refreshScreen();

    std::weak_ptr<AdsService> service_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    AdRequest lastRequest_;
    // Each load supersedes the answer of the one before.
    std::uint64_t generation_ = 0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace ot
