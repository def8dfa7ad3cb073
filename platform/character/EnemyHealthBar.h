#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {

class EnemyMeleeAI;
class Slider;
class Text;

// The bar over a street enemy: its health and a counter of the damage taken lately.
//
// Each hit the enemy takes adds to the counter, which reads as a whole number of at least two digits
// (7 reads "07", 300 reads "300"), followed by the damage type when `appendDamageType` is on; the
// counter clears `counterClearSeconds` after the last hit. For every hit the counter and the slider
// are written first, then `onDamageRecorded` is invoked with the counter text, so a listener reads
// the damage accumulated so far.
//
// `ai` is the enemy's brain: set in the scene, or found on this object or a parent when it comes
// alive (its creation step). Without one the bar records nothing and says so once.
class EnemyHealthBar : public Component, public Inspectable {
    OT_CLASS(EnemyHealthBar, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<EnemyMeleeAI> ai;
    Ref<Slider> healthSlider;  // health as a share of the maximum, 0 to 1
    Ref<Text> damageCounter;
    float counterClearSeconds = 3.0f;
    bool appendDamageType = false;
    // Argument: the counter text after the hit.
    WiredEvent onDamageRecorded;

    // Adds one hit to the counter; run for each damage the enemy takes.
    void recordDamage(float damage);
    // Reached as the delayed call "clearCounter".
    void clearCounter();
    float accumulatedDamage() const { return accumulated_; }
    const std::string& counterText() const { return counterText_; }
    // A whole number of at least two digits: 7 reads "07".
    static std::string counterTextFor(float damage);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showHealth();

    float accumulated_ = 0.0f;
    std::string counterText_;
    int listener_ = 0;
};

}  // namespace ot
