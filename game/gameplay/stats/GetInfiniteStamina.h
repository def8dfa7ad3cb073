#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class GameObject;
class Text;
}  // namespace ot

// The offer of infinite horse sprint for watching a rewarded ad: while granted, the horse's stamina
// bar stands still, a minutes-and-seconds countdown shows in place of the ad button, and when it runs
// out the offer is back. The countdown runs in game time, so it waits while the game is paused; a
// grant while it runs starts it again from the full time.
class GetInfiniteStamina : public ot::Component, public ot::Inspectable {
    OT_CLASS(GetInfiniteStamina, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // The offer created last; reads as empty once it is gone.
    static inline ot::Ref<GetInfiniteStamina> instance;

    // How long one granted infinite sprint lasts, seconds.
    float totalTimeForInfiniteStamina = 30.0f;
    ot::Ref<ot::GameObject> adButton;
    ot::Ref<ot::Text> timerText;

    void watchAdToGetInfiniteStamina();
    void giveInfiniteStaminaReward();

    // "00:30": whole minutes and seconds of `t` + 1, two digits each at least.
    static std::string timeText(float t);

    bool running() const { return timerIsRunning; }
    float remaining() const { return timeRemaining; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void resetThings();
    void setInfiniteSprint(bool on);

    float timeRemaining = 120.0f;
    bool timerIsRunning = true;
};
