#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"
#include "platform/character/DamageRecord.h"

namespace ot {

class Animator;
class GameObject;
class NavigationAgent;

// A street enemy's melee brain and its health.
//
// Each frame it chases its target through the navigation agent on its object while the target is
// within `chaseRange`, and within `attackRange` it stands, faces the target and strikes every
// `attackInterval` seconds for `attackDamage` on the target's character controller. Without a
// target (or with a dead one) it stands; a hit with a sender gives it one, and with `targetTag` set it looks every
// `searchInterval` seconds for an active object of that tag within `chaseRange`.
//
// Health starts at `maxHealth` and stays inside [0, maximum]. Each damage taken invokes
// `onReceiveDamage` (argument: the damage as a float; `lastDamage()` holds the whole record); the
// one that empties it also invokes `onDead` (argument: this object) once, switches the agent off
// and stops the brain. A dead enemy takes no damage and never switches its agent on again itself;
// `resetHealth` brings it back to full health.
//
// Animator parameters it sets when an animator is on its object: "RecoilID" (int) and
// "TriggerRecoil" (bool) on a recoil, "isDead" (bool). Each strike plays `attackState` on the
// attack layer when the animator has it, else sets the trigger "Attack" when it has that.
class EnemyMeleeAI : public Component, public Inspectable {
    OT_CLASS(EnemyMeleeAI, Component)

public:
    static void registerMethods(ClassInfo& cls);

    enum class Locomotion { Walking, Running };
    enum class State { Idle, Chasing, Attacking, Recoiling, Dead };

    // Read when the object comes alive and by resetHealth.
    float maxHealth = 100.0f;
    float chaseRange = 15.0f;
    float attackRange = 1.2f;
    float attackDamage = 5.0f;
    float attackInterval = 2.0f;
    float walkSpeed = 1.5f;
    float runSpeed = 3.5f;
    float recoilSeconds = 0.5f;
    std::string attackState = "Punch0";
    std::string targetTag;
    float searchInterval = 0.5f;

    WiredEvent onReceiveDamage;
    WiredEvent onDead;

    float health() const { return health_; }
    bool isDead() const { return dead_; }
    // Full health; a dead enemy lives again (its agent stays as it is).
    void resetHealth();
    // Negative or not-a-number damage is refused with a log line; a dead enemy takes none.
    void takeDamage(const DamageRecord& record);
    // Scene and script form: plain damage without a sender.
    void takeDamageAmount(float amount);
    // The record of the last damage taken.
    const DamageRecord& lastDamage() const { return lastDamage_; }

    // Plays the recoil `recoilId` and holds the brain still for `recoilSeconds`.
    void recoil(int recoilId);
    void walk() { locomotion_ = Locomotion::Walking; }
    void run() { locomotion_ = Locomotion::Running; }
    Locomotion locomotion() const { return locomotion_; }

    const Ref<GameObject>& currentTarget() const { return target_; }
    void setCurrentTarget(Ref<GameObject> target);
    void clearTarget() { target_.reset(); }
    State state() const { return state_; }
    static const char* stateName(State state);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void die();
    void standStill();
    void strike(GameObject& target);
    void searchTarget(float dt);

    Ref<NavigationAgent> agent_;
    Ref<Animator> animator_;
    Ref<GameObject> target_;
    DamageRecord lastDamage_;
    float health_ = 100.0f;
    float cooldown_ = 0.0f;
    float recoilLeft_ = 0.0f;
    float searchLeft_ = 0.0f;
    Locomotion locomotion_ = Locomotion::Walking;
    State state_ = State::Idle;
    bool dead_ = false;
};

}  // namespace ot
