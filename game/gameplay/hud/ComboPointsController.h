#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"
#include "game/events/GameEvent.h"

namespace ot {
class GameObject;
class Image;
class Slider;
class Text;
class TweenAnimation;
}  // namespace ot

// The open world's cash wallet and the fight HUD's combo.
//
// Every change of cash in the town goes through addCash, which stores the new balance under "Cash"
// before it tells anyone. Each hit that lands on an enemy counts into a combo that climbs a class
// every four hits, fills a bar, scores points and clears after four seconds without a hit.
//
// Cash and points are summed in 64 bits and kept inside the 32-bit range, so a huge reward or spend
// saturates instead of wrapping round to the opposite sign.
class ComboPointsController : public ot::Component, public ot::Inspectable {
    OT_CLASS(ComboPointsController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kCashKey = "Cash";
    static constexpr float kClearSeconds = 4.0f;
    static constexpr float kFillPerHit = 0.25f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr int kHitsPerClass = 4;
    static constexpr int kClassCount = 4;

    // The wallet created last; reads as empty once it is gone.
    static inline ot::Ref<ComboPointsController> instance;

    // ---- set in the scene ----
    ot::Ref<ot::Text> hitText;
    ot::WiredEvent pointsShowEvent;
    ot::WiredEvent pointsHideEvent;
    ot::WiredEvent hitTextUpdateEvent;
    ot::Ref<ot::Image> barFillImg;
    // Its child named "Fill Area" holds the image that takes the class colour.
    ot::Ref<ot::Slider> barSlide;
    // Carries an authored tween, restarted on every class entry.
    ot::Ref<ot::Text> classesText;
    ot::Ref<ot::Text> currentPoints;
    // One effect object per class, index 0 to 3.
    std::vector<ot::Ref<ot::GameObject>> classesEffectList;
    ot::Ref<ot::Text> totalPoints;
    ot::Ref<ot::Text> totalCash;
    ot::Ref<GameEvent> cashUpdatedEvent;
    ot::Ref<ot::Text> totalKills;
    // The class's points base; the scene's value holds until the first class is entered.
    std::int32_t pointsMultiplyer = 0;

    // ---- run time ----
    std::int32_t hitsCounter = 0;
    ot::Ref<ot::TweenAnimation> dt;
    std::int32_t points = 0;
    std::int32_t cash = 0;

    // Positive to earn, negative to spend; never refused, so the balance may go below zero.
    void addCash(int cashToAdd);
    void hitHappens();
    // Reached as the delayed call "clearCounter".
    void clearCounter();
    void disableAllClassesEffects();
    void addPoints(int pointsToAdd);
    void addKills(int currentKills, int totalKillsLevel);

    // The enemy health bar's addition: run right after the bar has written its damage counter for a
    // hit. The counter holds the damage accumulated on that enemy as a whole number ("07", "25");
    // it becomes one combo hit on `instance` and scores the multiplier in force before the hit plus
    // that damage. A counter that is not a whole number (damage type appended) is neither counted
    // nor scored.
    static void createDamageTextParticle(const std::string& damageCounterText);
    // Registered as "createDamageTextParticle", so a health bar's scene-wired event reaches it with
    // the counter text; it counts on `instance`, like the static form.
    void damageCounterRecorded(std::string damageCounterText);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    void enterClass(int classIndex);
    void paintBarFillArea(int classIndex);
    void restartTweenOn(const ot::Ref<ot::Text>& label) const;
    void showBalance();
    std::int32_t readStoredCash() const;
};
