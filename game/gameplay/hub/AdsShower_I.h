#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/WiredEvent.h"

namespace ot {
class Text;
}

// The open world's ad scheduler: a repeating cycle of a quiet wait, an on-screen countdown
// ("Ad in " and the seconds left) and an interstitial request through the ad request facade. Both
// the wait and the countdown run in game time, so the cycle stands still while the game is paused.
// Leaving the scene (restart, menu) ends the cycle early with the same request.
//
// It also turns the town's rewarded offers into rewarded-ad requests: each request stores its reward
// number, and the grant, which comes back through the scene's reward listener, pays the reward of the
// number stored last. Reward messages that follow a grant wait half a second of real time, so they
// also show while the game is paused.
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

    // ---- rewarded offers ----
    static constexpr int kStaminaUpgradeReward = 0;
    static constexpr int kHealthRefillReward = 1;
    static constexpr int kFreeCashReward = 2;
    static constexpr int kReviveReward = 3;
    static constexpr int kInfiniteStaminaReward = 4;
    static constexpr int kDoubleReward = 5;
    static constexpr int kRewardCash = 100;
    static constexpr float kRewardMessageSeconds = 0.5f;

    // Asks the ad manager for a rewarded ad; with none ready nothing further happens.
    void showRewarded();
    // Reward 0 is the stamina upgrade and reward 1 the health refill, whatever the requests' names
    // say: the offers' buttons are wired by what they give.
    void showRewaredAdToHealthRefill();
    void showRewaredAdToIncStamina();
    void showRewaredAdToGetFreeCash();
    void showRewaredAdToRevivePlayer();
    void showRewaredAdToGetInfiniteStamina();
    void showRewaredAdToDoubeTheReward();
    // The grant of the reward stored last: the interstitial's wait starts again, then the reward.
    // Numbers this handler does not know grant nothing.
    void rewardedAdWatchedSucessfully();
    void callMsgAfterTime();
    void callMsgAfterTime1();
    void callMsgAfterTime2();
    // Waits `seconds` of real time, then runs `action` when there is one; started by its caller.
    ot::Routine InvokeRealtimeCoroutine(std::function<void()> action, float seconds);

    // "F0": the nearest whole number, halves away from zero, and never "-0".
    static std::string wholeSeconds(float seconds);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void showCountdown();

    // The countdown text of the second last formatted.
    double shownSeconds_ = 0.0;
    std::string countdownText_;
};
