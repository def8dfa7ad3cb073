#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "platform/ads/AdRecycler.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsSettings.h"
#include "platform/services/ServiceTimeline.h"

namespace ot {

class AdsOverlay;
class BannerView;
class Engine;
class FullScreenAd;

// The simulated mobile ads service of one engine. It initialises, loads and shows banners and
// full-screen ads; what it answers is decided by its settings, and every answer arrives through the
// engine's main-thread queue in a later frame. What it shows appears on the program's screen through
// one persistent "AdsOverlay" object, whose close button stands for the user closing a full-screen ad.
class AdsService : public std::enable_shared_from_this<AdsService> {
public:
    // The service's own sample ad unit ids, for an app's test switch; they always fill unless the
    // settings say otherwise, like any other id.
    static constexpr const char* kSampleBannerId = "sim-ads/sample/banner";
    static constexpr const char* kSampleInterstitialId = "sim-ads/sample/interstitial";
    static constexpr const char* kSampleRewardedInterstitialId = "sim-ads/sample/rewarded-interstitial";
    static constexpr const char* kSampleAppOpenId = "sim-ads/sample/app-open";

    // Use of(engine): the service must be owned by a shared pointer for its ads to reach it.
    explicit AdsService(Engine& engine);
    ~AdsService();
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // The engine's service, made on first use.
    static AdsService& of(Engine& engine);

    AdsSettings& settings() { return settings_; }
    const AdsSettings& settings() const { return settings_; }
    void useProfile(AdsProfile profile);

    void initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const { return initialized_; }
    int initializeCalls() const { return initializeCalls_; }
    // The service's main-thread executor: the action runs from the engine's main-thread queue at the
    // start of the next frame.
    void runOnMainThread(std::function<void()> action);
    NetworkReachability reachability() const { return settings_.network; }

    struct FormatStats {
        int loadsRequested = 0;
        int showsRequested = 0;
        int opened = 0;
        int rewards = 0;
        std::string lastAdUnitId;
        AdRequest lastRequest;
    };
    const FormatStats& stats(AdFormat format) const { return stats_[static_cast<std::size_t>(format)]; }

    // What the user sees, and what the user does with it.
    std::vector<std::shared_ptr<BannerView>> visibleBanners() const;
    bool anyBannerVisible() const;
    std::shared_ptr<FullScreenAd> fullScreenAd() const { return screen_; }
    void tapClose();
    void tapClick();

    // ---- for the ads of this service --------------------------------------------------------
    struct LoadDecision {
        double latencySeconds = 0.0;
        bool filled = false;
        std::optional<AdError> error;
    };
    LoadDecision decideLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request);
    ResponseInfo nextResponse(AdFormat format);
    ServiceTimeline& timeline() { return timeline_; }
    AdRecycler& recycler() { return *recycler_; }
    Engine& engine() { return engine_; }
    void trackBanner(const std::shared_ptr<BannerView>& banner);
    // False when another full-screen ad holds the screen.
    bool takeScreen(const std::shared_ptr<FullScreenAd>& ad);
    void releaseScreen(const FullScreenAd& ad);
    void countShowRequest(AdFormat format) { ++statsOf(format).showsRequested; }
    void countOpened(AdFormat format) { ++statsOf(format).opened; }
    void countReward(AdFormat format) { ++statsOf(format).rewards; }
    // Brings the overlay in line with what is visible (made when something first shows).
    void refreshScreen();

private:
    FormatStats& statsOf(AdFormat format) { return stats_[static_cast<std::size_t>(format)]; }
    AdsOverlay* overlay(bool create);
    std::optional<AdError> loadError(LoadOutcome outcome, const std::string& adUnitId) const;

    Engine& engine_;
    AdsSettings settings_;
    ServiceTimeline timeline_;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::uint64_t nextResponseId_ = 1;
    std::array<FormatStats, kAdFormatCount> stats_{};
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<FullScreenAd> screen_;
    std::shared_ptr<AdRecycler> recycler_ = std::make_shared<AdRecycler>();
    Ref<AdsOverlay> overlay_;
};

}  // namespace ot
