/*
 * Runs an enemy's fight as a per-frame decision over distance, with health and death handled by
 * the damage calls between frames. Death and recoil come first in the frame and can end it early;
 * after them the target is looked up and judged, and its distance selects idling, chasing or
 * striking. Damage can change that course by supplying a target, starting a recoil or ending the
 * brain's work, and listeners run inside the damage call, so they may call back into this object.
 */
#include "platform/character/EnemyMeleeAI.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "platform/character/CharacterController.h"

namespace ot {

namespace {
// A target worth going for: there, active, and not a dead character.
bool alive(const GameObject& target) {
    // An object without a character controller passes as alive, so anything active can be chased.
    if (target.marked() || !target.activeInHierarchy()) return false;
    const auto* character = target.getComponent<CharacterController>();
    return !(character && character->isDead());
}
}  // namespace

void EnemyMeleeAI::registerMethods(ClassInfo& cls) {
    cls.method("resetHealth", &EnemyMeleeAI::resetHealth);
    // The name "takeDamage" leads to the plain-number form, since a call by name from a scene or
    // script has no damage record to pass.
    cls.method("takeDamage", &EnemyMeleeAI::takeDamageAmount);
    cls.method("recoil", &EnemyMeleeAI::recoil);
    cls.method("walk", &EnemyMeleeAI::walk);
    cls.method("run", &EnemyMeleeAI::run);
    cls.method("setCurrentTarget", &EnemyMeleeAI::setCurrentTarget);
    cls.method("clearTarget", &EnemyMeleeAI::clearTarget);
}

const char* EnemyMeleeAI::stateName(State state) {
    switch (state) {
        case State::Idle:
            return "idle";
        case State::Chasing:
            return "chasing";
        case State::Attacking:
            return "attacking";
        case State::Recoiling:
            return "recoiling";
        case State::Dead:
            return "dead";
    }
    return "idle";
}

void EnemyMeleeAI::awake() {
    // The negated test also catches not-a-number, which would make every later health comparison
    // false.
    if (!(maxHealth > 0.0f) || std::isinf(maxHealth)) {
        Log::error(*this, "maximum health must be above 0; 100 is used");
        maxHealth = 100.0f;
    }
    health_ = maxHealth;
    agent_ = Ref<NavigationAgent>(getComponent<NavigationAgent>());
    animator_ = Ref<Animator>(getComponent<Animator>());
}

void EnemyMeleeAI::start() {
    if (!agent_) Log::warning(*this, "no navigation agent on " + name() + "; it keeps its place");
}

void EnemyMeleeAI::resetHealth() {
    if (!(maxHealth > 0.0f) || std::isinf(maxHealth)) maxHealth = 100.0f;
    health_ = maxHealth;
    // A living enemy is only refilled; its state, target and timers go on. One that was dead
    // starts from idle but keeps its old target.
    if (dead_) {
        dead_ = false;
        state_ = State::Idle;
        if (Animator* a = animator_.get()) a->setBool("isDead", false);
    }
}

void EnemyMeleeAI::takeDamageAmount(float amount) {
    DamageRecord record;
    record.damage = amount;
    takeDamage(record);
}

void EnemyMeleeAI::takeDamage(const DamageRecord& record) {
    if (!(record.damage >= 0.0f) || std::isinf(record.damage)) {
        Log::error(*this, "damage must be a number of 0 or more; refused");
        return;
    }
    if (dead_) return;
    // Stored before the event below, because listeners receive only the number and read type and
    // position from this record.
    lastDamage_ = record;
    health_ = std::max(0.0f, health_ - record.damage);
    // A target already held is kept, even when somebody else deals the hit.
    if (!target_ && record.sender) target_ = record.sender;
    // A killing hit starts no recoil, so the death is not preceded by one.
    if (record.hardHit && health_ > 0.0f) recoil(record.recoilId);
    // Listeners run between the loss of health and the death: on a last blow they see health 0
    // while `isDead()` is still false, and a `resetHealth` from one of them prevents the death.
    onReceiveDamage.invoke(record.damage);
    // A listener may have revived it or dealt the last blow itself.
    if (health_ <= 0.0f && !dead_) die();
}

void EnemyMeleeAI::die() {
    // The flags are set before `onDead` is invoked, so a listener finds the enemy dead and further
    // damage from it is refused. A listener may also revive it here.
    dead_ = true;
    state_ = State::Dead;
    if (NavigationAgent* agent = agent_.get()) {
        agent->resetPath();
        agent->setEnabled(false);
    }
    if (Animator* a = animator_.get()) a->setBool("isDead", true);
    onDead.invoke(Ref<GameObject>(gameObject()));
}

void EnemyMeleeAI::recoil(int recoilId) {
    if (dead_) return;
    if (Animator* a = animator_.get()) {
        a->setInteger("RecoilID", recoilId);
        a->setBool("TriggerRecoil", true);
    }
    // A new recoil restarts the time instead of adding to it.
    recoilLeft_ = std::max(recoilSeconds, 0.0f);
    state_ = State::Recoiling;
    // The path has to be dropped here, as `update` returns early during a recoil and would leave
    // the agent walking.
    standStill();
}

void EnemyMeleeAI::setCurrentTarget(Ref<GameObject> target) { target_ = std::move(target); }

void EnemyMeleeAI::standStill() {
    if (NavigationAgent* agent = agent_.get()) agent->resetPath();
}

void EnemyMeleeAI::update() {
    if (dead_) return;
    const float dt = engine().clock().deltaTime();
    // The strike cooldown runs on during a recoil, so a strike may follow as soon as it ends.
    cooldown_ = std::max(0.0f, cooldown_ - dt);
    if (recoilLeft_ > 0.0f) {
        // With 0.5 seconds and frames of 0.2 the rest goes 0.3, 0.1, 0: two frames are skipped,
        // and the third clears the flag and already acts.
        recoilLeft_ = std::max(0.0f, recoilLeft_ - dt);
        if (recoilLeft_ > 0.0f) return;
        if (Animator* a = animator_.get()) a->setBool("TriggerRecoil", false);
    }
    searchTarget(dt);
    GameObject* target = target_.get();
    // Only the local pointer is cleared. The stored target stays, so one that is revived or comes
    // back into range is chased again unless another has replaced it.
    if (target && !alive(*target)) target = nullptr;
    const Vector3 here = transform().position();
    const float distance = target ? Vector3::distance(here, target->transform().position()) : 0.0f;
    if (!target || distance > chaseRange) {
        state_ = State::Idle;
        standStill();
        return;
    }
    if (distance > attackRange) {
        state_ = State::Chasing;
        if (NavigationAgent* agent = agent_.get()) {
            agent->speed = locomotion_ == Locomotion::Running ? runSpeed : walkSpeed;
            // Stopping a little inside the strike range keeps the agent from halting just short of
            // it: a range of 1.2 gives 1.08.
            agent->stoppingDistance = std::max(attackRange * 0.9f, 0.0f);
            agent->setDestination(target->transform().position());
        }
        return;
    }
    state_ = State::Attacking;
    standStill();
    const Vector3 there = target->transform().position();
    // A target straight above or below leaves no horizontal direction to face. Looking at a point
    // of the enemy's own height keeps it upright.
    if (Vector3{there.x - here.x, 0.0f, there.z - here.z}.magnitude() > 1e-4f) {
        transform().lookAt(Vector3{there.x, here.y, there.z});
    }
    if (cooldown_ <= 0.0f) strike(*target);
}

void EnemyMeleeAI::searchTarget(float dt) {
    if (targetTag.empty()) return;
    // A living target blocks the search even when it is out of range, and the timer stands still
    // meanwhile.
    if (GameObject* held = target_.get(); held && alive(*held)) return;
    searchLeft_ -= dt;
    if (searchLeft_ > 0.0f) return;
    // Set before the lookup, so a failed search waits as well; the floor of 0.05 keeps an interval
    // of 0 from searching on every short frame.
    searchLeft_ = std::max(searchInterval, 0.05f);
    GameObject* found = engine().findWithTag(targetTag);
    if (found && alive(*found) &&
        Vector3::distance(transform().position(), found->transform().position()) <= chaseRange) {
        target_ = found;
    }
}

void EnemyMeleeAI::strike(GameObject& target) {
    cooldown_ = std::max(attackInterval, 0.05f);
    if (Animator* a = animator_.get()) {
        if (a->hasState(attackState, CharacterController::kAttackLayer)) {
            a->play(attackState, CharacterController::kAttackLayer);
        } else if (a->hasParameter("Attack")) {
            a->setTrigger("Attack");
        }
    }
    // Damage lands in the frame the strike begins, whatever the animation does. A target without a
    // controller is struck at but loses nothing.
    if (auto* character = target.getComponent<CharacterController>()) character->takeDamage(attackDamage);
}

void EnemyMeleeAI::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back("enemy: health " + CharacterController::healthReadout(health_, maxHealth) + ", " +
                    stateName(state_));
}

}  // namespace ot
