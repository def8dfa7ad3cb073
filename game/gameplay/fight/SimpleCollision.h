#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class Animator;
class Collider;
class EnemyMeleeAI;
class FeedbackPlayer;
class GameObject;
class NavigationAgent;
class Rigidbody;
struct Collision;
}  // namespace ot

// What the game puts on top of a street enemy's own combat: the hit feedback, the hit reaction when
// a hard attack lands, knock-back on the ragdoll body with a 40 % chance of a super hit, extra
// knock-back for dash hits, and contact damage of 300 when the dog bites or the player rams the
// enemy during a dash.
//
// It reads the player's attack kind from the fight controller; without one the attack kind is taken
// as none and there is no hard attack, logged once. A dead enemy's agent is not switched on again.
class SimpleCollision : public ot::Component, public ot::Inspectable {
    OT_CLASS(SimpleCollision, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kContactDamage = 300.0f;
    static constexpr float kDogResetSeconds = 0.2f;
    static constexpr float kRamResetSeconds = 2.0f;
    static constexpr float kForceDelaySeconds = 0.1f;
    static constexpr int kKnockBackMin = 25000;
    static constexpr int kKnockBackMaxExcluded = 40000;
    static constexpr float kHeavyForce = 40000.0f;
    static constexpr float kSuperHitChance = 0.4f;
    static constexpr int kDashAction = 2;
    static constexpr int kSwordAction = 3;

    // ---- scene ----
    ot::Ref<ot::EnemyMeleeAI> myAISimple;
    ot::Ref<ot::NavigationAgent> myNavmeshAgent;
    bool enableAgent = false;
    ot::Ref<ot::Rigidbody> rb;
    bool called = false;
    ot::Ref<ot::Rigidbody> rigidBodyRagDoll;
    ot::WiredEvent superPunchKickHappened;
    ot::Ref<ot::FeedbackPlayer> punchKickFeedback;
    ot::Ref<ot::FeedbackPlayer> swordFeedback;
    ot::Ref<ot::Animator> myAnimator;
    bool checkCollision = false;

    void receiveDamage();
    // Reached as the delayed call "resetAI": ends a contact hit.
    void resetAI();
    // Calls "rh" after `time` seconds.
    void resetHealth(float time);
    void rh();
    void addForceToOppDirec();
    // Reached as the delayed call "force".
    void force();
    void superKickPunchHappens();
    void setTag(std::string tag);

    int hitReactions() const { return hitReactions_; }
    int superHits() const { return superHits_; }
    int contactHits() const { return contactHits_; }

    // Contacts count whether the other side is solid or a trigger (the dog's bite collider is one).
    void onCollisionEnter(const ot::Collision& collision) override;
    void onCollisionStay(const ot::Collision& collision) override;
    void onTriggerEnter(ot::Collider& other) override;
    void onTriggerStay(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void update() override;

private:
    enum Missing : std::uint32_t { kNoFight = 1u << 0, kNoControls = 1u << 1, kNoAI = 1u << 2 };
    void reportMissing(Missing piece, const char* line) const;
    int attackKind() const;
    bool dashing() const;
    void dogContact(ot::GameObject* other);
    void ramContact(ot::GameObject* other);
    void dealContactDamage(ot::GameObject& from);
    void pushBack(float magnitude) const;

    int hitReactions_ = 0;
    int superHits_ = 0;
    int contactHits_ = 0;
    mutable std::uint32_t reported_ = 0;
};
