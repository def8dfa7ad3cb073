#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/WiredEvent.h"

namespace ot {

// The third-person character controller. So far it holds the character's health and its damage
// and death events; locomotion and combat join it later.
//
// Health stays inside [0, maximum] and starts full. Reaching 0 kills the character: `onDead` is
// invoked once, with the character's object as argument, and further damage changes nothing until
// the health is set above 0 again (`resetHealth`, a revive). Both events are scene-wired: the
// actions wired in the scene stay when `removeAllListeners` drops the run-time listeners that
// gameplay adds (the death hook replaces its own listener that way).
class CharacterController : public Component, public Inspectable {
    OT_CLASS(CharacterController, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr float kDefaultMaxHealth = 100.0f;

    // Argument: the dead character's object.
    WiredEvent onDead;
    // Argument: the damage taken, as a float.
    WiredEvent onReceiveDamage;

    float maxHealth() const { return maxHealth_; }
    // Above 0; anything else is refused with a log line. The current health is kept inside it.
    void setMaxHealth(float value);
    float currentHealth() const { return health_; }
    // Clamped to [0, maximum]; 0 kills a living character, above 0 brings a dead one back.
    // A value that is not a number is refused with a log line.
    void setHealth(float value);
    // Full health: the revive.
    void resetHealth() { setHealth(maxHealth_); }
    // Lowers the health of a living character and reports the damage; a dead one takes none.
    // Negative or not-a-number damage is refused with a log line.
    void takeDamage(float amount);
    bool isDead() const { return dead_; }

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    void die();

    float maxHealth_ = kDefaultMaxHealth;
    float health_ = kDefaultMaxHealth;
    bool dead_ = false;
};

}  // namespace ot
