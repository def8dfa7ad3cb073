/*
 * Runs a cycle that waits quietly, counts down on screen and then asks for an interstitial. start
 * begins the wait, the delayed startTimerFun raises startTimer, update counts timeRemaining down
 * while that flag is set, and showAd ends the countdown after it has begun the next wait. Rewarded
 * offers run beside this cycle: a request stores its number in rewardNo and asks for the ad, and
 * rewardedAdWatchedSucessfully later pays by that number. The two halves meet in resetTimer, since
 * a grant also restarts the wait.
 */
#include "game/gameplay/hub/AdsShower_I.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/QZVAdCaller.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/stats/GetInfiniteStamina.h"
#include "game/gameplay/stats/StatsUpgrader.h"

// The text "startTimerFun" is also what resetTimer and describeScreen pass to the delayed-call
// functions, so a renamed method needs all of these changed together.
void AdsShower_I::registerMethods(ot::ClassInfo& cls) {
    cls.method("resetTimer", &AdsShower_I::resetTimer);
    cls.method("startTimerFun", &AdsShower_I::startTimerFun);
    cls.method("showAd", &AdsShower_I::showAd);
    cls.method("checkLevelAndCallAd", &AdsShower_I::checkLevelAndCallAd);
    cls.method("showHideRectBannerAd", &AdsShower_I::showHideRectBannerAd);
    cls.method("showRewarded", &AdsShower_I::showRewarded);
    cls.method("showRewaredAdToHealthRefill", &AdsShower_I::showRewaredAdToHealthRefill);
    cls.method("showRewaredAdToIncStamina", &AdsShower_I::showRewaredAdToIncStamina);
    cls.method("showRewaredAdToGetFreeCash", &AdsShower_I::showRewaredAdToGetFreeCash);
    cls.method("showRewaredAdToRevivePlayer", &AdsShower_I::showRewaredAdToRevivePlayer);
    cls.method("showRewaredAdToGetInfiniteStamina", &AdsShower_I::showRewaredAdToGetInfiniteStamina);
    cls.method("showRewaredAdToDoubeTheReward", &AdsShower_I::showRewaredAdToDoubeTheReward);
    cls.method("rewardedAdWatchedSucessfully", &AdsShower_I::rewardedAdWatchedSucessfully);
    cls.method("callMsgAfterTime", &AdsShower_I::callMsgAfterTime);
    cls.method("callMsgAfterTime1", &AdsShower_I::callMsgAfterTime1);
    cls.method("callMsgAfterTime2", &AdsShower_I::callMsgAfterTime2);
}

void AdsShower_I::awake() { instance = this; }

void AdsShower_I::start() { resetTimer(); }

void AdsShower_I::resetTimer() {
    // A wait that is still pending is dropped first, so repeated resets push the countdown back
    // instead of queuing several. With a wait of 10 s, a reset after 7 s makes it 17 s in total.
    cancelInvoke("startTimerFun");
    invoke("startTimerFun", adShowAfterTime);
}

void AdsShower_I::startTimerFun() {
    // Only exactly 1 stops the cycle, until the next resetTimer.
    if (engine().prefs().getInt(kAdsRemovedKey, 0) == 1) return;
    // From here update does the counting. The full length is loaded anew, so a start during a
    // running countdown would set it back to the beginning.
    startTimer = true;
    timeRemaining = time;
    showAdTimerEvent.invoke();
}

void AdsShower_I::update() {
    if (!startTimer) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine().clock().deltaTime();
        // Drawn after the subtraction, so the last frame can show a value at or just below zero.
        // The ad is asked for one frame later, when the test above fails.
        showCountdown();
    } else {
        showAd();
    }
}

void AdsShower_I::showCountdown() {
    ot::Text* label = myCashText.get();
    if (!label) return;
    // Whole seconds: formatted when the second shown changes, not every frame.
    const double rounded = std::round(static_cast<double>(timeRemaining));
    // Both 9.6 and 9.7 round to 10 and share one string; 9.4 brings the next one. The empty test
    // covers the first run, because shownSeconds_ starts at 0 and could equal the rounded value
    // before any text exists.
    if (countdownText_.empty() || rounded != shownSeconds_) {
        shownSeconds_ = rounded;
        countdownText_ = kCountdownPrefix + wholeSeconds(timeRemaining);
    }
    // Compared with the label itself, so the text is put back if something else has written to the
    // label meanwhile.
    if (label->text() != countdownText_) label->setText(countdownText_);
}

void AdsShower_I::showAd() {
    // Works in any phase of the cycle, which GameController relies on when it leaves the scene:
    // with no countdown running, the lines below just set idle values again.
    resetTimer();
    timeRemaining = 0.0f;
    startTimer = false;
    hideAdTimerEvent.invoke();
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
}

// Only pushes the wait back; it neither checks a level nor asks for an ad.
void AdsShower_I::checkLevelAndCallAd() { resetTimer(); }

void AdsShower_I::showHideRectBannerAd(bool val) {
    ot::Log::error(std::string("showHideRectBannerAd ") + (val ? "True" : "False"));
    QZVAdCaller::SetAdCall(AdType::MREC, AdLocation::MREC, val);
}

// ---- rewarded offers --------------------------------------------------------------------

void AdsShower_I::showRewarded() {
    AdsCallerManager* manager = AdsCallerManager::Instance();
    if (!manager) {
        ot::Log::error("AdsCallerManager instance not found.");
        return;
    }
    manager->ShowRewardedInterstitialAd();
}

void AdsShower_I::showRewaredAdToHealthRefill() {
    // Stored before the request, because the grant carries no number of its own and reads this
    // field. A later request overwrites it, so only the newest one can be paid.
    rewardNo = kStaminaUpgradeReward;
    showRewarded();
}

void AdsShower_I::showRewaredAdToIncStamina() {
    rewardNo = kHealthRefillReward;
    showRewarded();
}

void AdsShower_I::showRewaredAdToGetInfiniteStamina() {
    rewardNo = kInfiniteStaminaReward;
    showRewarded();
}

void AdsShower_I::showRewaredAdToGetFreeCash() {
    rewardNo = kFreeCashReward;
    showRewarded();
}

void AdsShower_I::showRewaredAdToRevivePlayer() {
    rewardNo = kReviveReward;
    showRewarded();
}

void AdsShower_I::showRewaredAdToDoubeTheReward() {
    rewardNo = kDoubleReward;
    showRewarded();
}

namespace {

void payRewardCash(const AdsShower_I& ads) {
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(AdsShower_I::kRewardCash);
    } else {
        ot::Log::error(ads, "no ComboPointsController; the reward cash is not paid");
    }
}

void showToast(const AdsShower_I& ads, const std::string& msg, const std::string& title) {
    GameController::toastFrom(ads, msg, title, "the reward message");
}

}  // namespace

void AdsShower_I::rewardedAdWatchedSucessfully() {
    // A grant in the quiet phase gives the player a full wait before the next countdown. It comes
    // before the switch, so it also happens for a number that grants nothing.
    resetTimer();
    switch (rewardNo) {
        // The upgrader shows these two rewards' messages itself.
        case kStaminaUpgradeReward:
            if (StatsUpgrader* stats = StatsUpgrader::instance.get()) {
                stats->refillHealthNowByAd();
            } else {
                ot::Log::error(*this, "no StatsUpgrader; the stamina upgrade is not granted");
            }
            break;
        case kHealthRefillReward:
            if (StatsUpgrader* stats = StatsUpgrader::instance.get()) {
                stats->incStaminaNowByAd();
            } else {
                ot::Log::error(*this, "no StatsUpgrader; the health refill is not granted");
            }
            break;
        case kInfiniteStaminaReward:
            if (GetInfiniteStamina* sprint = GetInfiniteStamina::instance.get()) {
                sprint->giveInfiniteStaminaReward();
            } else {
                ot::Log::error(*this, "no GetInfiniteStamina; the infinite sprint is not granted");
            }
            startRoutine(InvokeRealtimeCoroutine([this] { callMsgAfterTime2(); }, kRewardMessageSeconds));
            break;
        case kFreeCashReward:
            payRewardCash(*this);
            startRoutine(InvokeRealtimeCoroutine([this] { callMsgAfterTime(); }, kRewardMessageSeconds));
            break;
        case kReviveReward:
            if (GameController* hub = GameController::instance.get()) {
                hub->revivePlayerNow();
            } else {
                ot::Log::error(*this, "no GameController; the revive is not granted");
            }
            startRoutine(InvokeRealtimeCoroutine([this] { callMsgAfterTime1(); }, kRewardMessageSeconds));
            break;
        case kDoubleReward:
            payRewardCash(*this);
            // Shown at once, unlike the cash, revive and sprint messages, which go through the
            // real-time wait.
            showToast(*this, "More reward added into your account.", "Double Reward");
            break;
        default:
            ot::Log::info(*this, fmt::format("reward {} grants nothing", rewardNo));
            break;
    }
}

void AdsShower_I::callMsgAfterTime() { showToast(*this, "You got free 100$ into your account.", "Reward"); }

void AdsShower_I::callMsgAfterTime1() { showToast(*this, "Player health refilled to max level.", "Revived"); }

void AdsShower_I::callMsgAfterTime2() {
    showToast(*this, "You got infinite horse sprint for 2 minutes.", "Infinite Sprint");
}

ot::Routine AdsShower_I::InvokeRealtimeCoroutine(std::function<void()> action, float seconds) {
    return ot::afterRealSeconds(seconds, std::move(action));
}

std::string AdsShower_I::wholeSeconds(float seconds) {
    const double rounded = std::round(static_cast<double>(seconds));
    // Negative zero equals 0.0, so -0.3, which rounds to -0, ends here as "0" instead of being
    // printed with its sign. Not-a-number also reads as "0"; 0.5 goes on and gives "1".
    if (rounded == 0.0 || std::isnan(rounded)) return "0";
    return fmt::format("{:.0f}", rounded);
}

void AdsShower_I::describeScreen(std::vector<std::string>& lines) const {
    // The countdown is tested first because resetTimer can leave a wait pending while a countdown
    // still runs. Stopped means neither, as after startTimerFun found the ads removed.
    if (startTimer) {
        lines.push_back("ad countdown " + wholeSeconds(timeRemaining) + " s");
    } else if (isInvoking("startTimerFun")) {
        lines.push_back("ad countdown waiting");
    } else {
        lines.push_back("ad countdown stopped");
    }
}
