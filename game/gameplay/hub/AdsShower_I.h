#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class Text;
}

// The open world's ad scheduler: a repeating cycle of a quiet wait, an on-screen countdown
// ("Ad in " and the seconds left) and an interstitial request through the ad request facade. Both
// the wait and the countdown run in game time, so the cycle stands still while the game is paused.
// Leaving the scene (restart, menu) ends the cycle early with the same request.
class AdsShower_I : public ot::Component, public ot::Inspectable {
    OT_CLASS(AdsShower_I, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kAdsRemovedKey = "adsRemoved";
    static constexpr const char* kCountdownPrefix = "Ad in ";

    // The scheduler created last; reads as empty once it is gone.
    static inline ot::Ref<AdsShower_I> instance;

    // ---- set in the scene ----
    ot::Ref<ot::Text> myCashText;
    ot::WiredEvent showAdTimerEvent;
    ot::WiredEvent hideAdTimerEvent;
    // Length of the countdown, seconds.
    float time = 10.0f;
    // Quiet wait before each countdown, seconds.
    float adShowAfterTime = 10.0f;

    // ---- run time ----
    float timeRemaining = 0.0f;
    bool startTimer = false;
    // The reward asked for by the last rewarded request.
    int rewardNo = 0;

    // Starts the quiet wait anew; a running countdown carries on.
    void resetTimer();
    // Reached as the delayed call "startTimerFun".
    void startTimerFun();
    // Ends the countdown, starts the wait anew and asks for the interstitial.
    void showAd();
    void checkLevelAndCallAd();
    void showHideRectBannerAd(bool val);

    // "F0": the nearest whole number, halves away from zero, and never "-0".
    static std::string wholeSeconds(float seconds);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void showCountdown();
};
