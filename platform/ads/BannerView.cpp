/*
 * Runs a banner from load to screen. loadAd gets its decision at once but delivers it through the
 * timeline to answer(), which updates the state, plans the next refresh and raises the events.
 * Visibility follows from three flags, so each method that changes one then calls refreshScreen to
 * bring the overlay in line.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdEventHandler.h"

namespace ot {

std::shared_ptr<BannerView> BannerView::create(AdsService& service, std::string adUnitId, AdSize size,
                                               AdPosition position) {
    auto banner = std::make_shared<BannerView>(service.weak_from_this(), std::move(adUnitId), size, position);
    // The service tracks the banner weakly, so it stays on screen only while someone holds the
    // returned handle.
    service.trackBanner(banner);
    return banner;
}

BannerView::BannerView(std::weak_ptr<AdsService> service, std::string adUnitId, AdSize size, AdPosition position)
    : service_(std::move(service)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest& request) {
    std::shared_ptr<AdsService> service = service_.lock();
    if (!service || destroyed_) return;
    lastRequest_ = request;
    // If load 1 is still waiting when load 2 starts, generation_ becomes 2 and the answer carrying
    // 1 is dropped.
    const std::uint64_t generation = ++generation_;
    const AdsService::LoadDecision decision = service->decideLoad(AdFormat::Banner, adUnitId_, request);
    std::weak_ptr<BannerView> weak = weak_from_this();
    service->timeline().after(decision.latencySeconds, [weak, generation, decision] {
        std::shared_ptr<BannerView> self = weak.lock();
        if (!self || self->destroyed_ || self->generation_ != generation) return;
        self->answer(decision);
    });
}

void BannerView::answer(const AdsService::LoadDecision& decision) {
    std::shared_ptr<AdsService> service = service_.lock();
    if (!service) return;
    // An empty outcome also lands here, with no error set, and is reported as code 0 with an empty
    // message.
    if (!decision.filled) {
        // A failed reload keeps the ad already showing, as a real banner does.
        fireAdEvent(onBannerAdLoadFailed, decision.error.value_or(AdError{}));
        return;
    }
    loaded_ = true;
    refreshScreen();
    // Planned before any handler runs, so a handler that calls loadAd raises the generation and
    // cancels this refresh.
    scheduleRefresh(*service);
    fireAdEvent(onBannerAdLoaded);
    // A hidden banner reports the load but no impression or payment. The check is repeated after
    // each event because a handler may hide or destroy the banner.
    if (!visible()) return;
    fireAdEvent(onAdImpressionRecorded);
    if (!visible()) return;
    fireAdEvent(onAdPaid, service->settings().paid);
}

void BannerView::scheduleRefresh(AdsService& service) {
    const double every = service.settings().bannerRefreshSeconds;
    if (every <= 0.0) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    // Any later loadAd outdates this timer, so refreshes do not pile up; the refresh itself goes
    // through loadAd, and a filled answer plans the next one.
    const std::uint64_t generation = generation_;
    service.timeline().after(every, [weak, generation] {
        std::shared_ptr<BannerView> self = weak.lock();
        if (!self || self->destroyed_ || self->generation_ != generation) return;
        self->loadAd(self->lastRequest_);
    });
}

void BannerView::show() {
    if (destroyed_) return;
    hidden_ = false;
    refreshScreen();
}

void BannerView::hide() {
    if (destroyed_) return;
    // Only the flag changes: the loaded ad is kept for show(), and loads and refreshes go on while
    // hidden.
    hidden_ = true;
    refreshScreen();
}

void BannerView::destroy() {
    if (destroyed_) return;
    // Set before the refresh so that visible() is already false when the service looks. Pending
    // answers and refreshes see it too and stop.
    destroyed_ = true;
    refreshScreen();
}

void BannerView::refreshScreen() {
    if (std::shared_ptr<AdsService> service = service_.lock()) service->refreshScreen();
}

}  // namespace ot
