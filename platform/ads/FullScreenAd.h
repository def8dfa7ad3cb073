#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsService.h"

namespace ot {

// What every full-screen ad of the simulated service shares: one show per loaded ad, its events
// (through the engine's main-thread queue, never inside the call that caused them) and a handle that
// stays safe after destroy(): a destroyed ad cannot show, leaves the screen and raises no more events.
// A handler may destroy the ad it belongs to.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(std::weak_ptr<AdsService> service, AdFormat format, std::string adUnitId, ResponseInfo responseInfo);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    const ResponseInfo& responseInfo() const { return responseInfo_; }
    // Loaded, never shown, not destroyed, and its service still runs.
    bool canShowAd() const;
    bool onScreen() const { return state_ == State::Open; }
    // Asked to show and not yet closed: about to open, open, or closed by the user with the close on its way.
    bool showing() const { return state_ == State::Opening || state_ == State::Open || state_ == State::Closing; }
    bool destroyed() const { return state_ == State::Destroyed; }
    void destroy();

    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;

    // The user on the ad's screen (the overlay's buttons).
    void userClose();
    void userClick();

protected:
    // Shows the ad; `onReward` is for rewarded kinds and may be empty.
    void present(std::function<void(const Reward&)> onReward);

    template <class Ad>
    static void loadAs(AdsService& service, AdFormat format, const std::string& adUnitId, const AdRequest& request,
                       typename Ad::LoadCallback done);

private:
    friend class AdRecycler;
    // An ad for a filled load, made or taken back from the recycler; its response comes with the answer.
    template <class Ad>
    static std::shared_ptr<Ad> claim(AdsService& service, AdFormat format, const std::string& adUnitId);
    // Lets go what the ad holds, as its destruction would, before the recycler keeps it.
    void release();

    enum class State { Ready, Opening, Open, Closing, Closed, Destroyed };

    void opened();
    void closed();
    void earnWhileOpen();
    void grant();
    void failToOpen(AdsService& service, AdError error);
    void after(double seconds, void (FullScreenAd::*step)());

    std::weak_ptr<AdsService> service_;
    AdFormat format_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    State state_ = State::Ready;
    std::int64_t openedAtMicros_ = 0;
    std::function<void(const Reward&)> onReward_;
};

template <class Ad>
std::shared_ptr<Ad> FullScreenAd::claim(AdsService& service, AdFormat format, const std::string& adUnitId) {
    AdRecycler& recycler = service.recycler();
    std::unique_ptr<Ad> ad(static_cast<Ad*>(recycler.take(format).release()));
    if (ad) {
        FullScreenAd& base = *ad;
        base.service_ = service.weak_from_this();
        base.adUnitId_ = adUnitId;
        base.state_ = State::Ready;
        base.openedAtMicros_ = 0;
    } else {
        ad = std::make_unique<Ad>(service.weak_from_this(), adUnitId, ResponseInfo{});
    }
    return recycler.share(std::move(ad));
}

template <class Ad>
void FullScreenAd::loadAs(AdsService& service, AdFormat format, const std::string& adUnitId, const AdRequest& request,
                          typename Ad::LoadCallback done) {
    const AdsService::LoadDecision decision = service.decideLoad(format, adUnitId, request);
    std::weak_ptr<AdsService> weak = service.weak_from_this();
    // A filled load's ad is claimed now, so the answer holds no copy of its unit id and fits inline in
    // the service's timeline; nobody sees it before the answer.
    std::shared_ptr<Ad> filled = decision.filled ? claim<Ad>(service, format, adUnitId) : nullptr;
    service.timeline().after(decision.latencySeconds, [weak, format, ad = std::move(filled), error = decision.error,
                                                       done = std::move(done)]() mutable {
        std::shared_ptr<AdsService> live = weak.lock();
        if (!live || !done) return;
        if (!ad) {
            done(nullptr, std::move(error));
            return;
        }
        static_cast<FullScreenAd&>(*ad).responseInfo_ = live->nextResponse(format);
        done(std::move(ad), std::nullopt);
    });
}

}  // namespace ot
