/*
 * Runs a character's frame in a fixed order: jump request, walk, vertical motion, melee. `jump`
 * only leaves a request, which `fall` uses up; `locomotion` moves along the ground plane before
 * `fall` settles the height. `melee` follows the attack layer of the animator, starting states
 * through `startAttack` and dealing hits through `landAttack`. Health changes arrive outside that
 * order: `setHealth` and `takeDamage` both lead to `die`, and the shared `dead_` flag then stops
 * walking, jumping and new attacks, while falling goes on.
 */
#include "platform/character/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "platform/character/DamageRecord.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/GroundProbe.h"
#include "platform/fx/FollowCamera.h"
#include "platform/input/VirtualInput.h"

namespace ot {

namespace {

// Rounds to the nearest whole number, so 99.5 prints as 100 and 0.4 as 0.
std::string wholeNumber(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

// Below this stick magnitude the character stands and a sprint ends.
constexpr float kStickDeadZone = 0.1f;
// How far above its feet the ground search starts: a step the character walks up onto.
constexpr float kStepHeight = 0.5f;
constexpr float kGroundSearch = 1000.0f;
// The reach sphere sits at chest height.
constexpr float kChestHeight = 1.0f;

bool isAttackTag(const AnimatorStateInfo& info) {
    return info.isTag(CharacterController::kPunchTag) || info.isTag(CharacterController::kFastMoveTag);
}

}  // namespace

void CharacterController::registerMethods(ClassInfo& cls) {
    cls.method("setHealth", &CharacterController::setHealth);
    // `resetHealth` is overloaded; the cast picks the version without an argument.
    cls.method("resetHealth", static_cast<void (CharacterController::*)()>(&CharacterController::resetHealth));
    cls.method("takeDamage", &CharacterController::takeDamage);
    cls.method("jump", &CharacterController::jump);
}

void CharacterController::setMaxHealth(float value) {
    // Written as a negated comparison so that a value that is not a number fails it too; `value <=
    // 0` would let it through.
    if (!(value > 0.0f) || std::isinf(value)) {
        Log::error("CharacterController on " + name() + ": maximum health must be above 0; kept at " +
                   wholeNumber(maxHealth_));
        return;
    }
    maxHealth_ = value;
    // Lowering the maximum trims the health, raising it heals nothing: 80 of 100 becomes 50 of 50,
    // and then 50 of 100 if the maximum goes back up.
    if (health_ > maxHealth_) health_ = maxHealth_;
}

void CharacterController::resetHealth(float value) {
    if (!(value > 0.0f) || std::isinf(value)) {
        Log::error("CharacterController on " + name() + ": a health reset must be above 0; health kept");
        return;
    }
    // The maximum goes first, because `setHealth` clamps to it: in the other order, a reset from
    // 100 to 150 would end at 100 of 150.
    setMaxHealth(value);
    setHealth(value);
}

void CharacterController::setHealth(float value) {
    // Such a value would pass through the clamp and then fail the test for being above 0, which
    // would kill the character.
    if (std::isnan(value)) {
        Log::error("CharacterController on " + name() + ": health that is not a number is refused");
        return;
    }
    health_ = std::clamp(value, 0.0f, maxHealth_);
    if (health_ > 0.0f) {
        dead_ = false;
    } else if (!dead_) {
        die();
    }
}

void CharacterController::takeDamage(float amount) {
    if (!(amount >= 0.0f)) {
        Log::error("CharacterController on " + name() + ": damage must be 0 or more; refused");
        return;
    }
    if (dead_) return;
    health_ = std::max(0.0f, health_ - amount);
    onReceiveDamage.invoke(amount);
    // Tested again after the event, since a listener may have changed the health: one that heals
    // prevents the death, and one that already killed the character does not cause a second
    // `onDead`.
    if (health_ <= 0.0f && !dead_) die();
}

void CharacterController::die() {
    // Set before the event, so a listener that deals more damage or sets the health to 0 does not
    // come back here, and one that revives the character is not overruled afterwards.
    dead_ = true;
    onDead.invoke(Ref<GameObject>(gameObject()));
}

Rigidbody* CharacterController::body() const { return body_.get(); }
CapsuleCollider* CharacterController::capsule() const { return capsule_.get(); }
Animator* CharacterController::animator() const { return animator_.get(); }

void CharacterController::awake() {
    body_ = getComponent<Rigidbody>();
    capsule_ = getComponent<CapsuleCollider>();
    animator_ = getComponent<Animator>();
    VirtualInput& input = VirtualInput::of(engine());
    // The input object is shared through the engine, so the button may already be registered.
    if (!input.hasButton(kJumpButton)) input.registerButton(kJumpButton);
    input_ = input;
}

void CharacterController::start() {
    // Second try for an animator that was not there when the object woke.
    if (!animator_) animator_ = getComponent<Animator>();
    if (!followCamera) {
        if (GameObject* camera = engine().findWithTag("MainCamera"))
            followCamera = camera->getComponent<FollowCamera>();
    }
}

void CharacterController::jump() {
    if (dead_) return;
    jumpRequested_ = true;
}

void CharacterController::update() {
    const float dt = engine().clock().deltaTime();
    if (!input_) input_ = VirtualInput::of(engine());
    VirtualInput& input = *input_;
    // Read before `fall`, so a press takes effect in the same frame.
    if (input.getButtonDown(kJumpButton)) jump();
    if (!dead_) locomotion(input, dt);
    fall(dt);
    melee();
}

// The height is dropped and the rest normalised, so a camera tilted downwards neither pushes the
// walk into the ground nor slows it.
Vector3 CharacterController::cameraForward() const {
    Vector3 forward = Vector3::forward();
    if (FollowCamera* camera = followCamera.get()) forward = camera->transform().forward();
    forward.y = 0.0f;
    // A camera looking straight down gives no facing on the ground: world forward then.
    return forward.magnitude() > 1e-4f ? forward.normalized() : Vector3::forward();
}

void CharacterController::locomotion(VirtualInput& input, float dt) {
    Vector3 stick{input.getAxis(VirtualInput::kHorizontal), 0.0f, input.getAxis(VirtualInput::kVertical)};
    // A stick pushed to (1, 1) has length 1.41; the cap keeps diagonal walking no faster than
    // straight.
    const float amount = std::min(1.0f, stick.magnitude());
    // Handled before the dead zone, which ends a sprint: a click with the stick at rest has no
    // lasting effect.
    if (input.getButtonDown(VirtualInput::kLeftStickClick)) sprinting_ = !sprinting_;
    if (amount < kStickDeadZone) {
        sprinting_ = false;
        moveVelocity_ = Vector3::zero();
        return;
    }
    const Vector3 forward = cameraForward();
    const Vector3 right = Vector3::cross(Vector3::up(), forward);
    const Vector3 direction = (right * stick.x + forward * stick.z).normalized();
    // The direction has length 1, so speed comes from the stick amount alone: at 0.5 with the
    // default speeds the character walks at 1.5 and sprints at 3.
    moveVelocity_ = direction * ((sprinting_ ? sprintSpeed : moveSpeed) * amount);
    transform().translate(moveVelocity_ * dt);
    transform().setForward(direction);
}

float CharacterController::groundBelow() const {
    return GroundProbe::below(engine().physics(), transform(), transform().position() + Vector3::up() * kStepHeight,
                              kGroundSearch, groundLevel);
}

void CharacterController::fall(float dt) {
    // A character without a body is placed by code alone: its height is left as it is.
    if (!body_) {
        jumpRequested_ = false;
        return;
    }
    const float ground = groundBelow();
    float y = transform().position().y;
    if (jumpRequested_) {
        // Used up even when the jump is refused, so a press in mid-air is not saved for the
        // landing.
        jumpRequested_ = false;
        if (grounded_ && !dead_) {
            verticalSpeed_ = jumpSpeed;
            jumping_ = true;
            grounded_ = false;
        }
    }
    // The small margin keeps rounding in the height from counting as a fall.
    if (grounded_ && y > ground + 1e-3f) grounded_ = false;  // walked off an edge
    if (grounded_) {
        // Ground that rises under a standing character lifts it along.
        if (y < ground) transform().setPosition({transform().position().x, ground, transform().position().z});
        // Held at 0 while standing, so a fall from an edge starts from rest.
        verticalSpeed_ = 0.0f;
        return;
    }
    // Speed changes before height. With the default values and a frame of 0.1 s, a jump's first
    // frame has speed 5 - 1.5 = 3.5 and rises 0.35.
    verticalSpeed_ -= gravity * dt;
    y += verticalSpeed_ * dt;
    // Landing needs a downward or zero speed; otherwise a jump could end while still rising past a
    // higher step.
    if (y <= ground && verticalSpeed_ <= 0.0f) {
        y = ground;
        verticalSpeed_ = 0.0f;
        grounded_ = true;
        jumping_ = false;
    }
    Vector3 p = transform().position();
    p.y = y;
    transform().setPosition(p);
}

void CharacterController::melee() {
    Animator* anim = animator_.get();
    if (!anim || !anim->isActiveAndEnabled()) return;
    if (anim->layerCount() <= kAttackLayer) return;
    const AnimatorStateInfo info = anim->getCurrentStateInfo(kAttackLayer);
    if (isAttackTag(info)) {
        // A state entered again, or a lunge the game played by name, lands afresh.
        if (info.name != seenState_ || info.normalizedTime < seenTime_) {
            attackLanded_ = false;
            // A state that `startAttack` did not choose counts as weak; the same state entered
            // again keeps its strength.
            if (info.name != attackState_) attackStrong_ = false;
            attackState_ = info.name;
        }
        // Frames rarely meet the point exactly: with 0.4 and frames at 0.35, 0.45 and 0.55, the
        // attack lands at 0.45, and the flag stops the third.
        if (!attackLanded_ && info.normalizedTime >= meleeHitPoint) {
            attackLanded_ = true;
            landAttack(attackStrong_);
        }
    }
    seenState_ = info.name;
    seenTime_ = info.normalizedTime;
    // While an attack runs, the request bools are left untouched, so one that is still set when it
    // ends is taken then.
    if ((isAttackTag(info) && info.normalizedTime < 1.0f) || dead_) return;
    const bool weak = anim->hasParameter(kWeakAttack) && anim->getBool(kWeakAttack);
    const bool strong = anim->hasParameter(kStrongAttack) && anim->getBool(kStrongAttack);
    if ((strong || weak) && startAttack(*anim, strong)) return;
    // A finished attack with no successor is sent to the resting state, which also happens when
    // `startAttack` found no state to play.
    if (isAttackTag(info) && anim->hasState(kAttackIdleState, kAttackLayer)) {
        anim->play(kAttackIdleState, kAttackLayer);
    }
}

bool CharacterController::startAttack(Animator& anim, bool strong) {
    // A strong request wins; both are taken so a held button does not queue a second attack.
    if (anim.hasParameter(kWeakAttack)) anim.setBool(kWeakAttack, false);
    if (anim.hasParameter(kStrongAttack)) anim.setBool(kStrongAttack, false);
    const char* prefix = "Kick";
    const char* number = kKickNumber;
    if (!strong) {
        switch (meleeStyle) {
            case MeleeStyle::Unarmed:
                prefix = "Punch";
                number = kPunchNumber;
                break;
            case MeleeStyle::Katana:
                prefix = "Katana";
                number = kKatanaNumber;
                break;
            case MeleeStyle::Sword:
                prefix = "Sword";
                number = kSwordNumber;
                break;
        }
    }
    // State names are prefix plus set number: a Katana style with set 2 asks for "Katana2" and
    // falls back to "Katana0". A missing parameter means set 0.
    const int set = anim.hasParameter(number) ? anim.getInteger(number) : 0;
    std::string state = std::string(prefix) + std::to_string(set);
    if (!anim.hasState(state, kAttackLayer)) {
        const std::string first = std::string(prefix) + "0";
        if (!anim.hasState(first, kAttackLayer)) {
            Log::warning(*this, "no attack state " + state + " on layer 8; attack skipped");
            return false;
        }
        state = first;
    }
    anim.play(state, kAttackLayer);
    attackState_ = state;
    attackStrong_ = strong;
    attackLanded_ = false;
    // Noted as already seen at time 0, so the next `melee` treats it as this attack running on,
    // not as a new entry.
    seenState_ = state;
    seenTime_ = 0.0f;
    return true;
}

void CharacterController::landAttack(bool strong) {
    // Cleared before the reach test, so a refused attack leaves an empty list and not the previous
    // targets.
    lastTargets_.clear();
    if (!(meleeReach > 0.0f) || std::isinf(meleeReach)) {
        if (!reachReported_) Log::error(*this, "melee reach must be above 0; the attack reaches nobody");
        reachReported_ = true;
        return;
    }
    const Vector3 origin = transform().position();
    // The sphere spans the reach: at 1.5 its centre is 0.75 ahead with radius 0.75, so it runs
    // from the character's own axis to 1.5 in front and not behind.
    const Vector3 center = origin + Vector3::up() * kChestHeight + transform().forward() * (meleeReach * 0.5f);
    for (Collider* collider : engine().physics().overlapSphere(center, meleeReach * 0.5f, Physics::kAllLayers, false)) {
        // The collider hit may sit on a child of the enemy, so the search goes up the parents.
        // Several colliders can lead to one enemy, hence the duplicate test below.
        EnemyMeleeAI* enemy = collider->gameObject().getComponentInParent<EnemyMeleeAI>();
        if (!enemy || enemy->isDead()) continue;
        GameObject* other = &enemy->gameObject();
        if (other->transform().isChildOf(transform())) continue;  // itself too
        if (std::find(lastTargets_.begin(), lastTargets_.end(), Ref<GameObject>(other)) != lastTargets_.end()) continue;
        lastTargets_.emplace_back(other);
    }
    auto distance = [&origin](const Ref<GameObject>& o) { return (o->transform().position() - origin).magnitude(); };
    // Distances run from the character's position, not the sphere's centre; a stable sort keeps
    // enemies at equal distance in the order they were found.
    std::stable_sort(lastTargets_.begin(), lastTargets_.end(),
                     [&](const Ref<GameObject>& a, const Ref<GameObject>& b) { return distance(a) < distance(b); });

    DamageRecord record;
    record.damage = strong ? strongMeleeDamage : meleeDamage;
    record.sender = Ref<GameObject>(gameObject());
    record.recoilId = strong ? 1 : 0;
    record.hardHit = strong;
    record.damageType = strong ? "Kick" : "Punch";
    // A copy: a hit's listeners may destroy what was hit, or start another search.
    const std::vector<Ref<GameObject>> reached = lastTargets_;
    for (const Ref<GameObject>& target : reached) {
        if (GameObject* t = target.get()) onMeleeHit.invoke(Ref<GameObject>(t));
        // Fetched again after the event, because a listener may have destroyed the target.
        GameObject* t = target.get();
        EnemyMeleeAI* enemy = t ? t->getComponent<EnemyMeleeAI>() : nullptr;
        if (!enemy) continue;
        // The one record serves all targets; only this field changes between them.
        record.hitPosition = t->transform().position() + Vector3::up() * kChestHeight;
        enemy->takeDamage(record);
    }
}

void CharacterController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = "health " + wholeNumber(health_) + "/" + wholeNumber(maxHealth_);
    if (dead_) line += " (dead)";
    lines.push_back(line);
    // What it is doing, only while it does something: a character at rest prints its health alone.
    std::string doing;
    auto add = [&doing](const std::string& word) { doing += (doing.empty() ? "" : ", ") + word; };
    if (jumping_) {
        add("jumping");
    } else if (!grounded_) {
        add("falling");
    }
    if (moveVelocity_.magnitude() > 0.0f) add(sprinting_ ? "sprinting" : "walking");
    if (const Animator* anim = animator_.get(); anim && anim->layerCount() > kAttackLayer) {
        const AnimatorStateInfo info = anim->getCurrentStateInfo(kAttackLayer);
        // An attack state held past its end is no longer reported.
        if (isAttackTag(info) && info.normalizedTime < 1.0f) add("attack " + info.name);
    }
    if (!doing.empty()) lines.push_back(doing);
}

}  // namespace ot
