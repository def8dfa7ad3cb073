#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ot {
class CharacterController;
class GameObject;
class ShineEffect;
}  // namespace ot
class GameEvent;

// Sells a health refill (50 cash, both characters to full health) and a stamina upgrade (25 cash,
// the horse's stamina maximum +5), each only when the wallet holds more than the price, and keeps
// the health refill buttons shown only while the character in play (the rider while riding) is hurt.
//
// The ad rewards grant the same services without a balance check, so the wallet may go below zero,
// and their toasts follow half a second of real time later. Their names are crossed, as the ad
// handler calls them: `incStaminaNowByAd` refills health and `refillHealthNowByAd` raises stamina.
class StatsUpgrader : public ot::Component, public ot::Inspectable {
    OT_CLASS(StatsUpgrader, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr int kHealthPrice = 50;
    static constexpr int kStaminaPrice = 25;
    static constexpr float kAdMessageSeconds = 0.5f;

    // The upgrader created last; reads as empty once it is gone.
    static inline ot::Ref<StatsUpgrader> instance;

    ot::Ref<ot::GameObject> HealthButtons;
    ot::Ref<ot::ShineEffect> refillHealthButtonShiny;
    // Raised after every refill or upgrade.
    ot::Ref<GameEvent> onSucessEvent;

    void refillHealth();
    void increaseStamina();
    // The health refill with its toast.
    void incStaminaNowByAd();
    // The stamina upgrade with its toast.
    void refillHealthNowByAd();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void update() override;

private:
    void refillHealthNow();
    void incStaminaNow();
    ot::Routine InvokeRealtimeCoroutine(std::function<void()> action, float seconds);
    void toast(const std::string& msg, const std::string& title) const;
    bool canPay(int price) const;
    void pay(int price) const;
};
