/*
 * Drives one loaded ad through its show: present() checks the ad and takes the service's screen,
 * then opened() and closed() run as later steps on the service timeline and raise the events. The
 * state ties these together: opened(), closed() and earnWhileOpen() check it again when they run,
 * so a step overtaken by a close or by destroy() does nothing. The ad holds its service weakly and
 * queued steps hold the ad weakly, so pending work keeps neither alive.
 */
#include "platform/ads/FullScreenAd.h"

#include "engine/Engine.h"
#include "platform/ads/AdEventHandler.h"

namespace ot {

FullScreenAd::FullScreenAd(std::weak_ptr<AdsService> service, AdFormat format, std::string adUnitId,
                           ResponseInfo responseInfo)
    : service_(std::move(service)),
      format_(format),
      adUnitId_(std::move(adUnitId)),
      responseInfo_(std::move(responseInfo)) {}

bool FullScreenAd::canShowAd() const { return state_ == State::Ready && !service_.expired(); }

void FullScreenAd::after(double seconds, void (FullScreenAd::*step)()) {
    std::shared_ptr<AdsService> service = service_.lock();
    if (!service) return;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    service->timeline().after(seconds, [weak, step] {
        if (std::shared_ptr<FullScreenAd> self = weak.lock()) ((*self).*step)();
    });
}

void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
    std::shared_ptr<AdsService> service = service_.lock();
    if (!service || state_ == State::Destroyed) return;
    // Counted before the checks below, so a refused show counts as a request too; only a destroyed
    // ad or a lost service goes uncounted and without an event.
    service->countShowRequest(format_);
    if (state_ != State::Ready) return failToOpen(*service, AdError{1, "The ad has already been shown."});
    // This forced failure uses the ad up: from Closed, a second present() fails with code 1.
    if (service->settings().failToShow) {
        state_ = State::Closed;
        return failToOpen(*service, AdError{0, "The ad could not open."});
    }
    // A refused screen leaves the state at Ready, so the same ad can be shown again later.
    if (!service->takeScreen(shared_from_this()))
        return failToOpen(*service, AdError{2, "Another full-screen ad is on screen."});
    // Leaving Ready here, not in opened(), makes a second present() before the opening fail
    // instead of queueing another one.
    state_ = State::Opening;
    onReward_ = std::move(onReward);
    after(0.0, &FullScreenAd::opened);
}

void FullScreenAd::failToOpen(AdsService& service, AdError error) {
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    service.timeline().after(0.0, [weak, error] {
        std::shared_ptr<FullScreenAd> self = weak.lock();
        if (self && !self->destroyed()) fireAdEvent(self->onAdFullScreenContentFailed, error);
    });
}

void FullScreenAd::opened() {
    std::shared_ptr<AdsService> service = service_.lock();
    if (!service || state_ != State::Opening) return;
    state_ = State::Open;
    // closed() measures the watched time from this moment.
    openedAtMicros_ = service->engine().clock().realMicros();
    service->countOpened(format_);
    service->refreshScreen();
    const AdsSettings& settings = service->settings();
    // The reward is scheduled before the close, so a reward due with the close comes first.
    if (onReward_ && settings.rewardTiming == RewardTiming::WhileOpen)
        after(settings.rewardSeconds, &FullScreenAd::earnWhileOpen);
    // A negative openSeconds queues no close, and the ad then stays open until userClose() or
    // destroy().
    if (settings.openSeconds >= 0.0) after(settings.openSeconds, &FullScreenAd::closed);
    // Copied before any handler runs, so a handler that edits the settings cannot change the value
    // reported for this opening.
    const AdValue paid = settings.paid;
    fireAdEvent(onAdFullScreenContentOpened);
    // The handler just called may have closed or destroyed the ad; the remaining events are then
    // dropped.
    if (state_ != State::Open) return;
    fireAdEvent(onAdImpressionRecorded);
    if (state_ != State::Open) return;
    fireAdEvent(onAdPaid, paid);
}

void FullScreenAd::userClose() {
    if (state_ != State::Open) return;
    state_ = State::Closing;
    if (std::shared_ptr<AdsService> service = service_.lock()) {
        // The screen is given up at once, while the closed event waits for the queued step.
        service->releaseScreen(*this);
        service->refreshScreen();
    }
    after(0.0, &FullScreenAd::closed);
}

void FullScreenAd::userClick() {
    if (state_ != State::Open) return;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    if (std::shared_ptr<AdsService> service = service_.lock()) {
        service->timeline().after(0.0, [weak] {
            std::shared_ptr<FullScreenAd> self = weak.lock();
            if (self && !self->destroyed()) fireAdEvent(self->onAdClicked);
        });
    }
}

void FullScreenAd::closed() {
    std::shared_ptr<AdsService> service = service_.lock();
    // A timed close and the user's close can both be queued. The first to run sets Closed, and the
    // other returns here.
    if (!service || (state_ != State::Open && state_ != State::Closing)) return;
    const std::int64_t watched = service->engine().clock().realMicros() - openedAtMicros_;
    const AdsSettings& settings = service->settings();
    // The limit itself counts: with rewardSeconds at 5, closing after 3 seconds earns nothing and
    // closing after exactly 5 earns the reward.
    const bool earned = watched >= Clock::toMicros(settings.rewardSeconds);
    state_ = State::Closed;
    service->releaseScreen(*this);
    service->refreshScreen();
    if (onReward_ && settings.rewardTiming == RewardTiming::AfterClose && earned) after(0.0, &FullScreenAd::grant);
    fireAdEvent(onAdFullScreenContentClosed);
}

void FullScreenAd::earnWhileOpen() {
    // A user who closes before the reward is due gets none, since the state is then Closing or
    // Closed.
    if (state_ == State::Open) grant();
}

// A reward earned is reported even when the ad was destroyed after its close: the user watched it.
void FullScreenAd::grant() {
    std::shared_ptr<AdsService> service = service_.lock();
    // Emptied before the call, so one show grants at most one reward even if the handler comes
    // back into this ad.
    auto onReward = std::exchange(onReward_, nullptr);
    if (!service || !onReward) return;
    service->countReward(format_);
    onReward(service->settings().reward);
}

// claim() resets the state and the unit id of a reused ad but not its handlers. One left set here
// would be called for the next load, so a new handler field must be cleared here as well.
void FullScreenAd::release() {
    onAdPaid = nullptr;
    onAdImpressionRecorded = nullptr;
    onAdClicked = nullptr;
    onAdFullScreenContentOpened = nullptr;
    onAdFullScreenContentClosed = nullptr;
    onAdFullScreenContentFailed = nullptr;
    onReward_ = nullptr;
}

void FullScreenAd::destroy() {
    if (state_ == State::Destroyed) return;
    // Read before the state is overwritten. Only after the close can an earned reward still be
    // waiting in the queue; from earlier states the handler is dropped.
    const bool mayStillReward = state_ == State::Closed;
    state_ = State::Destroyed;
    if (!mayStillReward) onReward_ = nullptr;
    if (std::shared_ptr<AdsService> service = service_.lock()) {
        service->releaseScreen(*this);
        service->refreshScreen();
    }
}

}  // namespace ot
