/*
 * Turns hits on an enemy into feedback, animator reactions, physics pushes and contact damage.
 * Hits arrive through the listener that start() adds to the enemy AI; receiveDamage() only marks
 * the hit, and update() turns it into a reaction once the player's fight controller flags a hard
 * attack. Dog and ram contacts take a separate path that damages the AI directly and then holds
 * the called flag until the delayed resetAI(). Knock-back runs on its own delayed call and picks
 * its strength from the controller's current action.
 */
#include "game/gameplay/fight/SimpleCollision.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/character/DamageRecord.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace {
// Substring match, case-sensitive: a tag such as "BigDog" counts as "Dog", while "dog" does not.
bool tagHas(const ot::GameObject& object, std::string_view part) {
    return object.tag().find(part) != std::string::npos;
}
}  // namespace

// "resetAI", "rh" and "force" are also the strings passed to invoke() below, so a rename has to
// change both places.
void SimpleCollision::registerMethods(ot::ClassInfo& cls) {
    cls.method("receiveDamage", &SimpleCollision::receiveDamage);
    cls.method("resetAI", &SimpleCollision::resetAI);
    cls.method("resetHealth", &SimpleCollision::resetHealth);
    cls.method("rh", &SimpleCollision::rh);
    cls.method("addForceToOppDirec", &SimpleCollision::addForceToOppDirec);
    cls.method("force", &SimpleCollision::force);
    cls.method("superKickPunchHappens", &SimpleCollision::superKickPunchHappens);
    cls.method("setTag", &SimpleCollision::setTag);
}

// Each piece owns one bit in reported_, so it is logged once per component however many methods
// miss it. reported_ is mutable because const readers such as attackKind() report too.
void SimpleCollision::reportMissing(Missing piece, const char* line) const {
    if (reported_ & piece) return;
    reported_ |= piece;
    ot::Log::warning(*this, line);
}

void SimpleCollision::start() {
    checkCollision = false;
    // With enableAgent off, an agent wired in the scene stays as it is; rb and myAnimator are
    // overwritten in either case.
    if (enableAgent) myNavmeshAgent = getComponent<ot::NavigationAgent>();
    rb = getComponent<ot::Rigidbody>();
    myAnimator = getComponent<ot::Animator>();
    ot::EnemyMeleeAI* ai = myAISimple.get();
    if (!ai) {
        reportMissing(kNoAI, "no enemy AI; hits are not heard");
        return;
    }
    // The listener holds a Ref instead of a raw this, so a call arriving after this component is
    // gone finds it empty and does nothing.
    const ot::Ref<SimpleCollision> self(this);
    ai->onReceiveDamage.addListener([self] {
        if (SimpleCollision* me = self.get()) me->receiveDamage();
    });
}

// -1 (none) without a fight controller.
int SimpleCollision::attackKind() const {
    MyTargetController* fight = MyTargetController::instance.get();
    if (!fight) {
        reportMissing(kNoFight, "no fight controller");
        return MyTargetController::kNoAction;
    }
    return fight->currentAction;
}

bool SimpleCollision::dashing() const {
    UIManager* ui = UIManager::instance.get();
    if (!ui) {
        reportMissing(kNoControls, "no on-screen controls");
        return false;
    }
    return ui->airGroundDash;
}

void SimpleCollision::receiveDamage() {
    // Any kind other than sword, including none (-1), plays the punch and kick feedback.
    ot::FeedbackPlayer* feedback = attackKind() == kSwordAction ? swordFeedback.get() : punchKickFeedback.get();
    if (feedback) feedback->play();
    checkCollision = true;
}

void SimpleCollision::update() {
    MyTargetController* fight = MyTargetController::instance.get();
    // lastHardAttack belongs to the one controller that all enemies read. The first marked enemy
    // to update takes the reaction and clears it, so one hard attack gives one reaction. A mark
    // without a hard attack stays set for later frames.
    if (checkCollision && fight && fight->lastHardAttack) {
        if (ot::EnemyMeleeAI* ai = myAISimple.get()) ai->recoil(0);
        if (ot::Animator* animator = myAnimator.get()) {
            animator->setInteger("MyHitReaction", 1);
            animator->setInteger("ReactionID", 1);
            animator->setBool("TriggerReaction", true);
        }
        ++hitReactions_;
        fight->setPunchNumber(0);
        fight->lastHardAttack = false;
        checkCollision = false;
    } else if (checkCollision && !fight) {
        reportMissing(kNoFight, "no fight controller");
    }
    if (enableAgent) {
        // The death outcome switched it off; switching it on here would walk the body away.
        const ot::EnemyMeleeAI* ai = myAISimple.get();
        ot::NavigationAgent* agent = myNavmeshAgent.get();
        // Repeated every frame, so an agent disabled elsewhere comes back on the next update while
        // the enemy lives. A missing AI counts as not dead.
        if (agent && !(ai && ai->isDead())) agent->setEnabled(true);
    }
}

// ---- contacts ----

// The dog bites only on a lasting contact; a ram counts from the contact's first step.
void SimpleCollision::onCollisionEnter(const ot::Collision& collision) { ramContact(collision.gameObject.get()); }

void SimpleCollision::onCollisionStay(const ot::Collision& collision) {
    dogContact(collision.gameObject.get());
    ramContact(collision.gameObject.get());
}

void SimpleCollision::onTriggerEnter(ot::Collider& other) { ramContact(&other.gameObject()); }

void SimpleCollision::onTriggerStay(ot::Collider& other) {
    dogContact(&other.gameObject());
    ramContact(&other.gameObject());
}

void SimpleCollision::dogContact(ot::GameObject* other) {
    // Stay callbacks repeat while the contact lasts; called limits them to one damage per reset
    // period. Dog and ram share it, so a bite also blocks a ram for 0.2 seconds, and a ram blocks
    // a bite for 2.
    if (!other || called || !tagHas(*other, "Dog")) return;
    // Kinematic keeps physics forces from moving the body during the bite; resetAI() turns it off
    // again.
    if (ot::Rigidbody* body = rb.get()) body->isKinematic = true;
    dealContactDamage(*other);
    if (auto* dog = other->getComponent<CompanionController>()) dog->AttackAnim();
    invoke("resetAI", kDogResetSeconds);
    called = true;
}

void SimpleCollision::ramContact(ot::GameObject* other) {
    if (!other || called || !tagHas(*other, "Player") || !dashing()) return;
    dealContactDamage(*other);
    invoke("resetAI", kRamResetSeconds);
    called = true;
}

void SimpleCollision::dealContactDamage(ot::GameObject& from) {
    // Counted before the AI check, so a contact without an AI still shows in the total.
    ++contactHits_;
    ot::EnemyMeleeAI* ai = myAISimple.get();
    if (!ai) {
        reportMissing(kNoAI, "no enemy AI; hits are not heard");
        return;
    }
    ot::DamageRecord record;
    record.damage = kContactDamage;
    record.sender = &from;
    ai->takeDamage(record);
}

void SimpleCollision::resetAI() {
    // A call with no contact hit open must not make the enemy walk or change its body.
    if (!called) return;
    if (ot::EnemyMeleeAI* ai = myAISimple.get()) ai->walk();
    called = false;
    if (ot::Rigidbody* body = rb.get()) body->isKinematic = false;
}

// ---- health ----

void SimpleCollision::resetHealth(float time) { invoke("rh", time); }

void SimpleCollision::rh() {
    if (ot::EnemyMeleeAI* ai = myAISimple.get()) ai->resetHealth();
    transform().setLocalScale(ot::Vector3::one());
}

// ---- knock-back ----

void SimpleCollision::addForceToOppDirec() {
    // Dropping the pending call first merges a burst of requests into one push, 0.1 seconds after
    // the last.
    cancelInvoke("force");
    invoke("force", kForceDelaySeconds);
}

void SimpleCollision::pushBack(float magnitude) const {
    // The direction is backwards from this enemy's own facing, wherever the attacker stands.
    if (ot::Rigidbody* ragdoll = rigidBodyRagDoll.get()) ragdoll->addForce(-transform().forward() * magnitude);
}

void SimpleCollision::force() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) reportMissing(kNoControls, "no on-screen controls");
    // Missing controls count as not being on a vehicle, so the push still happens.
    if (ui && ui->isOnVehicle) return;
    if (rigidBodyRagDoll) pushBack(static_cast<float>(engine().random().range(kKnockBackMin, kKnockBackMaxExcluded)));
    const int kind = attackKind();
    // The dash push comes on top of the random one: a draw of 30000 gives 70000 in total.
    // Returning here keeps a dash from also rolling for a super hit.
    if (kind == kDashAction) {
        pushBack(kHeavyForce);
        MMAllFeedBacksManager::playFeedback("cameraShakeLittle");
        MMAllFeedBacksManager::playFeedback("Dash");
        return;
    }
    // A draw of 35 becomes 0.35 and passes the 0.4 limit; 50 becomes 0.5 and fails. Kind -1 never
    // passes, so it gets only the random push.
    const float roll = engine().random().range(0.0f, 100.0f) / 100.0f;
    if (roll <= kSuperHitChance && (kind == 0 || kind == 1 || kind == kSwordAction)) superKickPunchHappens();
}

void SimpleCollision::superKickPunchHappens() {
    ++superHits_;
    pushBack(kHeavyForce);
    MMAllFeedBacksManager::playFeedback("cameraShakeLittle");
    superPunchKickHappened.invoke();
}

void SimpleCollision::setTag(std::string tag) { gameObject().setTag(std::move(tag)); }

void SimpleCollision::describeScreen(std::vector<std::string>& lines) const {
    if (hitReactions_ == 0 && superHits_ == 0 && contactHits_ == 0) return;
    lines.push_back(
        fmt::format("hit reactions {}, super hits {}, contact hits {}", hitReactions_, superHits_, contactHits_));
}
