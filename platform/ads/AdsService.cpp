/*
 * Decides how each simulated load ends and tracks what is on screen. An ad asks decideLoad for
 * latency and result, then waits on the timeline itself before acting on them. Banners are tracked
 * by weak reference, while the one full-screen ad is held by a strong one in screen_. Ads call
 * refreshScreen after a change, which makes or updates the overlay, and the overlay's taps come
 * back through tapClose and tapClick.
 */
#include "platform/ads/AdsService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "platform/ads/AdsOverlay.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/services/ServiceSlot.h"

namespace ot {

namespace {
const AdError kNoFill{3, "No fill."};
const AdError kNetworkError{2, "Network error."};
const AdError kEmptyUnitId{1, "Invalid request: the ad unit id is empty."};
}  // namespace

AdsService::AdsService(Engine& engine) : engine_(engine), timeline_(engine) {}

// Ad handles still held share the recycler, so it can outlive the service; once closed, it frees
// ads given back later instead of keeping them.
AdsService::~AdsService() { recycler_->close(); }

AdsService& AdsService::of(Engine& engine) { return serviceOf<AdsService>(engine, "AdsService"); }

void AdsService::useProfile(AdsProfile profile) { settings_ = AdsSettings::forProfile(profile); }

void AdsService::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++initializeCalls_;
    // The pending step holds the service weakly, so waiting for it does not keep the service
    // alive, and onComplete is not called if the service ends first.
    std::weak_ptr<AdsService> weak = weak_from_this();
    timeline_.after(settings_.initLatencySeconds, [weak, onComplete = std::move(onComplete)] {
        std::shared_ptr<AdsService> self = weak.lock();
        if (!self) return;
        self->initialized_ = true;
        if (onComplete) onComplete(InitializationStatus{{{"sim-ads", "Ready"}}});
    });
}

void AdsService::runOnMainThread(std::function<void()> action) { engine_.mainThread().post(std::move(action)); }

std::optional<AdError> AdsService::loadError(LoadOutcome outcome, const std::string& adUnitId) const {
    // The order sets which error wins: an empty id hides a missing network, and both override the
    // chosen outcome, even Fill.
    if (adUnitId.empty()) return kEmptyUnitId;
    if (settings_.network == NetworkReachability::NotReachable) return kNetworkError;
    switch (outcome) {
        case LoadOutcome::Fill:
        case LoadOutcome::Empty:
            return std::nullopt;
        case LoadOutcome::NoFill:
            return kNoFill;
        case LoadOutcome::Error:
            return AdError{0, settings_.loadErrorMessage};
    }
    return std::nullopt;
}

AdsService::LoadDecision AdsService::decideLoad(AdFormat format, const std::string& adUnitId,
                                                const AdRequest& request) {
    FormatStats& stats = statsOf(format);
    ++stats.loadsRequested;
    stats.lastAdUnitId = adUnitId;
    stats.lastRequest = request;
    AdLoadSettings& load = settings_.load(format);
    const auto forUnit = settings_.outcomeForAdUnit.find(adUnitId);
    // An ad unit override leaves the format's script untouched, because next() runs only without
    // one. Otherwise a scripted entry is used up even if loadError then overrules it: with NoFill
    // queued and no network, the answer is the network error and NoFill is gone.
    const LoadOutcome outcome = forUnit != settings_.outcomeForAdUnit.end() ? forUnit->second : load.next();
    LoadDecision decision;
    decision.latencySeconds = load.latencySeconds;
    decision.error = loadError(outcome, adUnitId);
    // Empty has no error but is not Fill either, so the load ends with neither an ad nor an error.
    decision.filled = !decision.error && outcome == LoadOutcome::Fill;
    return decision;
}

ResponseInfo AdsService::nextResponse(AdFormat) {
    return ResponseInfo{"sim-" + std::to_string(nextResponseId_++), "sim-ads"};
}

void AdsService::trackBanner(const std::shared_ptr<BannerView>& banner) {
    // Expired entries are dropped here, so the list does not grow with every banner ever made.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(banner);
}

std::vector<std::shared_ptr<BannerView>> AdsService::visibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& weak : banners_) {
        if (auto banner = weak.lock(); banner && banner->visible()) out.push_back(banner);
    }
    return out;
}

bool AdsService::anyBannerVisible() const {
    for (const auto& weak : banners_) {
        if (auto banner = weak.lock(); banner && banner->visible()) return true;
    }
    return false;
}

bool AdsService::takeScreen(const std::shared_ptr<FullScreenAd>& ad) {
    // An ad that already holds the screen may take it again; only a different one is refused.
    if (screen_ && screen_ != ad) return false;
    screen_ = ad;
    return true;
}

void AdsService::releaseScreen(const FullScreenAd& ad) {
    // The identity check stops an ad that does not hold the screen from clearing the one that
    // does.
    if (screen_.get() == &ad) screen_.reset();
}

void AdsService::tapClose() {
    // The local copy keeps the ad alive through the call, even if closing it resets screen_.
    if (std::shared_ptr<FullScreenAd> ad = screen_) ad->userClose();
}

void AdsService::tapClick() {
    if (std::shared_ptr<FullScreenAd> ad = screen_) ad->userClick();
}

AdsOverlay* AdsService::overlay(bool create) {
    // An overlay marked for destruction counts as gone, so a new one can replace it.
    if (AdsOverlay* existing = overlay_.get(); existing && !existing->marked()) return existing;
    if (!create || engine_.quitting()) return nullptr;
    AdsOverlay& made = AdsOverlay::create(engine_, weak_from_this());
    overlay_ = Ref<AdsOverlay>(made);
    return &made;
}

void AdsService::refreshScreen() {
    const bool fullScreenOpen = screen_ && screen_->onScreen();
    const bool anything = fullScreenOpen || anyBannerVisible();
    // With nothing visible, no overlay is made just to hide its buttons, but an existing one is
    // still updated.
    if (AdsOverlay* view = overlay(anything)) view->showFullScreenControls(fullScreenOpen);
}

}  // namespace ot
