#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {

class Animator;
class CapsuleCollider;
class FollowCamera;
class Rigidbody;
class VirtualInput;

// The third-person character controller: health, walking, sprinting, jumping and melee.
//
// Health stays inside [0, maximum] and starts full. Reaching 0 kills the character: `onDead` is
// invoked once, with the character's object as argument, and further damage changes nothing until
// the health is set above 0 again (`resetHealth`, a revive). Both events are scene-wired: the
// actions wired in the scene stay when `removeAllListeners` drops the run-time listeners that
// gameplay adds (the death hook replaces its own listener that way).
//
// Locomotion, each frame: the virtual axes "Horizontal" and "Vertical" move the character on the
// ground plane relative to the follow camera's facing (world axes without a camera), turning it
// to face the way it walks. A press of "LeftStickClick" toggles sprint, which ends when the stick
// is let go. "Jump" (or `jump`) leaves the ground at `jumpSpeed`; the character falls back under
// gravity onto the highest solid collider below it, or onto `groundLevel` when there is none. Only
// a character with a rigid body jumps and falls: one without is placed by code alone. A dead
// character does not walk.
//
// Melee: the animator bools "WeakAttack" and "StrongAttack" ask for an attack; the controller
// clears the bool and plays the attack state on layer 8 chosen by the attack set integers
// ("PunchNumber" for a weak unarmed attack, "KatanaNumber" or "SwordNumber" for a weak armed one,
// "KickNumber" for a strong one), as soon as no other state tagged "Punch" or "FastMove" runs there.
// Each such state, when it passes `meleeHitPoint`, damages once every living enemy (an object with
// an EnemyMeleeAI) in reach in front of the character: `onMeleeHit` first, then the enemy's
// `takeDamage` with a record from this object (a strong attack is a hard hit, recoil 1, of
// `strongMeleeDamage`; a weak one recoil 0 of `meleeDamage`). The rigid body and capsule are found on the object when
// it wakes.
class CharacterController : public Component, public Inspectable {
    OT_CLASS(CharacterController, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr float kDefaultMaxHealth = 100.0f;

    // The animator names the melee handling reads.
    static constexpr int kAttackLayer = 8;
    static constexpr const char* kWeakAttack = "WeakAttack";
    static constexpr const char* kStrongAttack = "StrongAttack";
    static constexpr const char* kPunchNumber = "PunchNumber";
    static constexpr const char* kKickNumber = "KickNumber";
    static constexpr const char* kKatanaNumber = "KatanaNumber";
    static constexpr const char* kSwordNumber = "SwordNumber";
    static constexpr const char* kPunchTag = "Punch";
    static constexpr const char* kFastMoveTag = "FastMove";
    // The resting state of the attack layer.
    static constexpr const char* kAttackIdleState = "Empty";
    static constexpr const char* kJumpButton = "Jump";

    // Which attack-set integer picks a weak attack; a strong one is always a kick.
    enum class MeleeStyle { Unarmed, Katana, Sword };

    // Argument: the dead character's object.
    WiredEvent onDead;
    // Argument: the damage taken, as a float.
    WiredEvent onReceiveDamage;
    // Argument: the object of each enemy an attack reached, nearest first, before its damage.
    WiredEvent onMeleeHit;

    // Movement is relative to this camera's facing; none: world axes. Found on the object
    // tagged "MainCamera" on the first frame when not set.
    Ref<FollowCamera> followCamera;
    float moveSpeed = 3.0f;    // metres per second at full stick
    float sprintSpeed = 6.0f;  // metres per second at full stick while sprinting
    float jumpSpeed = 5.0f;    // upward speed when leaving the ground
    float gravity = 15.0f;     // downward acceleration while in the air
    float groundLevel = 0.0f;  // the floor where no collider lies below

    MeleeStyle meleeStyle = MeleeStyle::Unarmed;
    float meleeReach = 1.5f;          // metres in front of the character
    float meleeDamage = 10.0f;        // a weak attack
    float strongMeleeDamage = 20.0f;  // a strong attack
    float meleeHitPoint = 0.4f;       // normalised time of an attack state at which it lands

    float maxHealth() const { return maxHealth_; }
    // Above 0; anything else is refused with a log line. The current health is kept inside it.
    void setMaxHealth(float value);
    float currentHealth() const { return health_; }
    // "health/maximum" in whole numbers, as every health readout prints it.
    static std::string healthReadout(float health, float maxHealth);
    // Clamped to [0, maximum]; 0 kills a living character, above 0 brings a dead one back.
    // A value that is not a number is refused with a log line.
    void setHealth(float value);
    // Full health: the revive.
    void resetHealth() { setHealth(maxHealth_); }
    // Full health at a new maximum `value` (above 0; anything else is refused with a log line).
    void resetHealth(float value);
    // Lowers the health of a living character and reports the damage; a dead one takes none.
    // Negative or not-a-number damage is refused with a log line.
    void takeDamage(float amount);
    bool isDead() const { return dead_; }

    // Leaves the ground when standing on it; otherwise nothing.
    void jump();
    bool isJumping() const { return jumping_; }
    bool isSprinting() const { return sprinting_; }
    bool isGrounded() const { return grounded_; }
    // The ground-plane velocity of the last frame's walk, in metres per second.
    const Vector3& moveVelocity() const { return moveVelocity_; }

    Rigidbody* body() const;
    CapsuleCollider* capsule() const;
    Animator* animator() const;

    // The enemies the last landed attack reached, nearest first.
    const std::vector<Ref<GameObject>>& lastMeleeTargets() const { return lastTargets_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void die();
    void locomotion(VirtualInput& input, float dt);
    void fall(float dt);
    float groundBelow() const;
    void melee();
    bool startAttack(Animator& animator, bool strong);
    void landAttack(bool strong);
    Vector3 cameraForward() const;

    float maxHealth_ = kDefaultMaxHealth;
    float health_ = kDefaultMaxHealth;
    bool dead_ = false;

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    Ref<Animator> animator_;
    Ref<VirtualInput> input_;
    Vector3 moveVelocity_;
    float verticalSpeed_ = 0.0f;
    bool jumping_ = false;
    bool sprinting_ = false;
    bool grounded_ = true;
    bool jumpRequested_ = false;

    // The attack state playing on the attack layer, and whether it has landed yet.
    std::string attackState_;
    bool attackStrong_ = false;
    bool attackLanded_ = false;
    std::string seenState_;
    float seenTime_ = 0.0f;
    std::vector<Ref<GameObject>> lastTargets_;
    bool reachReported_ = false;
};

}  // namespace ot
