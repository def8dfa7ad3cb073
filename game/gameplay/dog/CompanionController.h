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
class AudioSource;
class BoxCollider;
class CharacterController;
class GameObject;
class Renderer;
class VirtualInput;
}  // namespace ot

// The player's companion dog: trails the player at `offset`, mirrors the player's movement in its
// animation ("Change"), runs at an enemy when sent, bites on contact (the enemy's hit reaction calls
// `AttackAnim`), runs back 2 s after the bite, lies down while the player flies and can be hidden.
//
// Modes follow from the two flags: following (FollowPlayer), chasing (FollowNewTarget), returning
// or lying (neither). A chase whose enemy dies or vanishes before the bite turns back at once, so
// the dog never stays stuck on a corpse.
class CompanionController : public ot::Component, public ot::Inspectable {
    OT_CLASS(CompanionController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kChaseMoveSeconds = 0.7f;
    static constexpr float kLookSeconds = 0.1f;
    static constexpr float kReturnSeconds = 1.5f;
    static constexpr float kReturnAfterBiteSeconds = 2.0f;
    static constexpr float kReturnAfterFlySeconds = 1.0f;
    // Where the dog stands relative to the enemy it chases.
    static inline const ot::Vector3 kChaseOffset{0.2f, 0.0f, -0.2f};
    static constexpr float kSideAxis = 0.7f;

    // The "Change" values of the dog's animator.
    static constexpr int kChangeSprint = 1;
    static constexpr int kChangeIdle = 2;
    static constexpr int kChangeForwardRight = 3;
    static constexpr int kChangeForwardLeft = 4;
    static constexpr int kChangeForward = 5;
    static constexpr int kChangeBackward = 6;
    static constexpr int kChangeJump = 7;

    // The dog created last; reads as empty once it is gone.
    static inline ot::Ref<CompanionController> instance;

    ot::Vector3 offset;
    ot::Ref<ot::Renderer> dogMesh;
    ot::Ref<ot::GameObject> bloodEffect;
    ot::WiredEvent effectToPlayFromFarEvent;
    ot::WiredEvent effectToPlayFromNearEvent;
    float rotationSpeed = 5.0f;
    float movementSpeed = 5.0f;
    ot::Ref<ot::AudioSource> myAudSrc;
    std::string dogAttack = "dogAttack";
    std::string dogBark = "dogBark";
    ot::Ref<ot::Animator> anim;
    ot::Ref<ot::GameObject> player;
    ot::Ref<ot::CharacterController> tpc;
    ot::Ref<ot::BoxCollider> myCollider;
    bool FollowPlayer = true;
    bool FollowNewTarget = false;
    ot::Ref<ot::GameObject> newTarget;

    // Only a dog that follows runs at a living enemy; anything else is ignored.
    void attackAtTarget(ot::Ref<ot::GameObject> target);
    void AttackAnim();
    void goBackToPlayer();
    void disableCollider();
    void stopDogWhenPlayerFly();
    void startFollowingPlayerAfterFly();
    void startFollowQuiclyFromNear();
    void startFollowQuiclyFromFar();
    void showHideDog(bool val);

    // The animator's "Change" for the movement input, or `current` when the table keeps it.
    static int changeFor(bool jumping, bool sprinting, float vertical, float horizontal, int current);
    // The smoothing toward the player, one physics step of `stepSeconds`.
    void followStep(float stepSeconds);

    bool lying() const { return lying_; }
    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate(float stepSeconds) override;

private:
    void setChange(int value);
    void chaseStep();
    bool targetAlive(const ot::GameObject& target) const;
    void reportOnce(bool& reported, const char* what) const;

    bool lying_ = false;
    // Kept rather than found by name every frame.
    ot::Ref<ot::VirtualInput> input_;
    mutable bool reportedNoPlayer_ = false;
    mutable bool reportedNoControls_ = false;
    mutable bool reportedNoAnimator_ = false;
};
