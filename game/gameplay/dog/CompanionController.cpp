/*
 * Moves and animates a dog that is following, chasing, or between the two. Following is smoothed
 * in fixedUpdate, a chase moves in update, and a return is left to tweens whose completion sets
 * FollowPlayer again. attackAtTarget opens a chase; AttackAnim marks the bite and starts the timer
 * for goBackToPlayer, which ends it. All of these write the same transform, so attackAtTarget and
 * goBackToPlayer kill the running tweens before taking over.
 */
#include "game/gameplay/dog/CompanionController.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/input/VirtualInput.h"

namespace {

constexpr const char* kChange = "Change";
// Timers name their methods by these strings, so they must equal the names given in
// registerMethods.
constexpr const char* kGoBack = "goBackToPlayer";
constexpr const char* kDisableCollider = "disableCollider";

// Linear interpolation of the four components along the shorter arc, then normalised.
ot::Quaternion lerpRotation(const ot::Quaternion& a, const ot::Quaternion& b, float t) {
    t = ot::Mathf::clamp01(t);
    // q and -q are the same rotation; a negative dot product means the flipped b is the nearer
    // one, and without the flip the dog would turn the long way round.
    const float sign = ot::Quaternion::dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return ot::Quaternion{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u}.normalized();
}

}  // namespace

void CompanionController::registerMethods(ot::ClassInfo& cls) {
    cls.method("attackAtTarget", &CompanionController::attackAtTarget);
    cls.method("AttackAnim", &CompanionController::AttackAnim);
    cls.method("goBackToPlayer", &CompanionController::goBackToPlayer);
    cls.method("disableCollider", &CompanionController::disableCollider);
    cls.method("stopDogWhenPlayerFly", &CompanionController::stopDogWhenPlayerFly);
    cls.method("startFollowingPlayerAfterFly", &CompanionController::startFollowingPlayerAfterFly);
    cls.method("startFollowQuiclyFromNear", &CompanionController::startFollowQuiclyFromNear);
    cls.method("startFollowQuiclyFromFar", &CompanionController::startFollowQuiclyFromFar);
    cls.method("showHideDog", &CompanionController::showHideDog);
}

void CompanionController::awake() { instance = this; }

void CompanionController::start() {
    anim = getComponent<ot::Animator>();
    myCollider = getComponent<ot::BoxCollider>();
    // Within this class the hub's player is read only here, so it must be registered before this
    // runs; MyTargetController::start registers it. With none, followStep has nothing to follow
    // and the dog stays put.
    GameController* hub = GameController::instance.get();
    ot::GameObject* p = hub ? hub->Player.get() : nullptr;
    if (!p) {
        reportOnce(reportedNoPlayer_, "no player to follow");
        return;
    }
    player = p;
    transform().setPosition(p->transform().position() + offset);
    tpc = p->getComponent<ot::CharacterController>();
}

int CompanionController::changeFor(bool jumping, bool sprinting, float vertical, float horizontal, int current) {
    if (jumping) return kChangeJump;
    if (sprinting) return kChangeSprint;
    if (vertical == 0.0f && horizontal == 0.0f) return kChangeIdle;
    if (vertical > 0.0f && horizontal > kSideAxis) return kChangeForwardRight;
    if (vertical > 0.0f && horizontal < -kSideAxis) return kChangeForwardLeft;
    if (vertical > 0.0f) return kChangeForward;
    if (vertical < 0.0f) return kChangeBackward;
    return current;
}

void CompanionController::update() {
    if (FollowPlayer) {
        if (!input_) input_ = ot::VirtualInput::of(engine());
        const ot::VirtualInput& input = *input_;
        const ot::CharacterController* character = tpc.get();
        const int current = anim ? anim->getInteger(kChange) : 0;
        setChange(changeFor(character && character->isJumping(), character && character->isSprinting(),
                            input.getAxis(ot::VirtualInput::kVertical), input.getAxis(ot::VirtualInput::kHorizontal),
                            current));
        // Switched only when on: a switch, even to the same state, costs the physics a shape update.
        if (ot::GameObject* blood = bloodEffect.get(); blood && blood->activeSelf()) blood->setActive(false);
        if (ot::BoxCollider* bite = myCollider.get(); bite && bite->enabled()) bite->setEnabled(false);
    }
    if (FollowNewTarget) chaseStep();
    if (const UIManager* controls = UIManager::instance.get()) {
        if (controls->airGroundDash) effectToPlayFromNearEvent.invoke();
    } else {
        reportOnce(reportedNoControls_, "no UIManager; the dash effect is not played");
    }
}

// Each frame aims a fresh 0.7 s move and 0.1 s look at where the enemy is now and plays its first
// frame: the pose eases the way such a tween starts, without a tween left behind to pile up and pull
// the dog back (a tween made in a frame only starts moving in the next).
void CompanionController::chaseStep() {
    ot::GameObject* target = newTarget.get();
    // After a bite the return timer is already running, so an enemy killed by that bite leaves the
    // dog standing there until the timer fires.
    if (!target || target->marked() || !targetAlive(*target)) {
        // Gone before the bite: nothing would ever send the dog back.
        if (!isInvoking(kGoBack)) goBackToPlayer();
        return;
    }
    const float dt = engine().clock().deltaTime();
    ot::Transform& t = transform();
    const ot::Vector3 at = target->transform().position();
    const ot::Vector3 here = t.position();
    // The ease is 1 - (1 - x)^2: a 0.02 s frame gives x of about 0.029 and covers about 5.6 % of
    // the gap.
    const float moved = ot::evaluateEase(ot::Ease::OutQuad, ot::Mathf::clamp01(dt / kChaseMoveSeconds));
    t.setPosition(here + (at + kChaseOffset - here) * moved);
    const ot::Vector3 look = at - t.position();
    if (look.sqrMagnitude() > 0.0f) {
        const float turned = ot::evaluateEase(ot::Ease::OutQuad, ot::Mathf::clamp01(dt / kLookSeconds));
        t.setRotation(ot::Quaternion::slerp(t.rotation(), ot::Quaternion::lookRotation(look), turned));
    }
}

void CompanionController::fixedUpdate(float stepSeconds) { followStep(stepSeconds); }

void CompanionController::followStep(float stepSeconds) {
    if (!FollowPlayer) return;
    const ot::GameObject* p = player.get();
    if (!p) return;
    ot::Transform& t = transform();
    const ot::Vector3 here = t.position();
    const ot::Vector3 place = p->transform().position() + offset;
    // At 0.02 s and speed 5 each step closes a tenth of the gap; the clamp stops a long step from
    // overshooting. offset is added along world axes, so the dog's place does not turn with the
    // player.
    t.setPosition(here + (place - here) * ot::Mathf::clamp01(stepSeconds * movementSpeed));
    t.setRotation(lerpRotation(t.rotation(), p->transform().rotation(), stepSeconds * rotationSpeed));
}

// An object without an EnemyMeleeAI counts as dead, so the dog neither starts nor continues a
// chase of it.
bool CompanionController::targetAlive(const ot::GameObject& target) const {
    const auto* ai = target.getComponent<ot::EnemyMeleeAI>();
    return ai && ai->health() > 0.0f;
}

void CompanionController::attackAtTarget(ot::Ref<ot::GameObject> target) {
    if (!FollowPlayer) return;
    ot::GameObject* enemy = target.get();
    if (!enemy || enemy->marked() || !targetAlive(*enemy)) return;
    // A leftover return timer or tween would pull the dog out of the chase, so both go first.
    // FollowPlayer has to turn false in the same call that enables the bite collider, since update
    // switches that collider off while the dog follows.
    cancelInvoke(kGoBack);
    engine().tweens().kill(transform());
    if (ot::BoxCollider* bite = myCollider.get()) bite->setEnabled(true);
    newTarget = enemy;
    FollowPlayer = false;
    FollowNewTarget = true;
    lying_ = false;
    effectToPlayFromFarEvent.invoke();
}

void CompanionController::AttackAnim() {
    if (ot::AudioSource* source = myAudSrc.get()) source->playOneShot(dogAttack);
    if (ot::Animator* a = anim.get()) a->play("Attack1");
    if (ot::GameObject* blood = bloodEffect.get()) blood->setActive(true);
    // Off before the enemy's contact resets: one chase, one bite.
    cancelInvoke(kDisableCollider);
    invoke(kDisableCollider, 0.0f);
    // A second bite restarts the wait: bites at 0 and 0.5 s send the dog back at 2.5 s. Until then
    // FollowNewTarget stays set and the dog keeps at a living enemy.
    cancelInvoke(kGoBack);
    invoke(kGoBack, kReturnAfterBiteSeconds);
}

// After a chase or a flight both mode flags are false from here to the end of the move, so
// followStep and chaseStep leave the transform to the tweens.
void CompanionController::goBackToPlayer() {
    if (ot::GameObject* blood = bloodEffect.get()) blood->setActive(false);
    FollowNewTarget = false;
    lying_ = false;
    if (ot::Animator* a = anim.get()) a->play("Run");
    setChange(kChangeSprint);
    ot::TweenManager& tweens = engine().tweens();
    tweens.kill(transform());
    const ot::GameObject* p = player.get();
    if (!p) {
        // Nobody to run to: following at once is the only mode left.
        reportOnce(reportedNoPlayer_, "no player to follow");
        FollowPlayer = true;
        return;
    }
    // The goal is fixed now: if the player walks on during the 1.5 s, followStep closes the rest
    // afterwards.
    const ot::Vector3 at = p->transform().position();
    tweens.lookAt(transform(), at, kLookSeconds);
    // The callback holds a Ref and checks it, as the dog may be gone when the move completes.
    ot::Ref<CompanionController> self = this;
    tweens.move(transform(), at + offset, kReturnSeconds).onComplete([self] {
        if (CompanionController* dog = self.get()) dog->FollowPlayer = true;
    });
}

void CompanionController::disableCollider() {
    if (ot::BoxCollider* bite = myCollider.get()) bite->setEnabled(false);
}

void CompanionController::stopDogWhenPlayerFly() {
    // A return falling due in the air would set the dog running again.
    cancelInvoke(kGoBack);
    FollowPlayer = false;
    lying_ = true;
    if (ot::Animator* a = anim.get()) a->play("Lie");
}

void CompanionController::startFollowingPlayerAfterFly() {
    if (ot::Animator* a = anim.get()) a->play("Run");
    // lying_ stays true until goBackToPlayer runs, one second later.
    cancelInvoke(kGoBack);
    invoke(kGoBack, kReturnAfterFlySeconds);
}

// While the dog follows, this value lasts only until the next update writes its own.
void CompanionController::startFollowQuiclyFromNear() {
    setChange(kChangeJump);
    effectToPlayFromNearEvent.invoke();
}

void CompanionController::startFollowQuiclyFromFar() {
    setChange(kChangeJump);
    effectToPlayFromFarEvent.invoke();
}

void CompanionController::showHideDog(bool val) {
    if (ot::Renderer* mesh = dogMesh.get()) {
        mesh->setEnabled(val);
    } else {
        ot::Log::warning(*this, "dogMesh is not set; the dog cannot be shown or hidden");
    }
}

void CompanionController::setChange(int value) {
    if (ot::Animator* a = anim.get()) {
        a->setInteger(kChange, value);
    } else {
        reportOnce(reportedNoAnimator_, "no animator; \"Change\" is not set");
    }
}

// Each missing piece passes its own flag, so a check made every frame logs a single line for it.
void CompanionController::reportOnce(bool& reported, const char* what) const {
    if (reported) return;
    reported = true;
    ot::Log::warning(*this, what);
}

void CompanionController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = "dog: ";
    if (FollowNewTarget) {
        const ot::GameObject* target = newTarget.get();
        line += "chasing " + (target ? target->name() : std::string("nothing"));
    } else if (FollowPlayer) {
        line += "following";
    } else if (lying_) {
        line += "lying";
    } else {
        line += "returning";
    }
    if (const ot::Renderer* mesh = dogMesh.get(); mesh && !mesh->enabled()) line += ", hidden";
    lines.push_back(line);
}
