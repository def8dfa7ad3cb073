/*
 * Assembles a street enemy in code, from its body and animator through the brain to the parts that
 * react to hits. The scene's combo wallet and feedback manager are looked up once, while the enemy
 * is made, and linked by events. Damage runs from the brain's onReceiveDamage to SimpleCollision,
 * which has been given the brain, the ragdoll body and the two feedback players.
 */
#include "scenes/templates/StreetEnemyTemplates.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/fight/SimpleCollision.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/EnemyHealthBar.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/HitDamageEffect.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace {

constexpr float kEnemyHealth = 100.0f;
// How near the player has to come before the enemy turns on it.
constexpr float kNoticeRange = 5.0f;
constexpr float kEffectSeconds = 1.0f;

ot::Animator& enemyAnimator(ot::GameObject& enemy) {
    auto& animator = enemy.addComponent<ot::Animator>();
    for (const char* name : {"MyHitReaction", "ReactionID", "RecoilID"}) animator.addInteger(name);
    for (const char* name : {"TriggerReaction", "TriggerRecoil", "isDead"}) animator.addBool(name);
    // False marks the attack layer as not the player's, which keeps the player's attack sounds out
    // of it.
    ot::ControllableCharacter::addAttackLayer(animator, false);
    return animator;
}

ot::Ref<ot::FeedbackPlayer> hitFeedback(ot::Engine& engine, ot::GameObject& enemy, const char* name, const char* clip) {
    ot::GameObject& object = engine.createObject(name, &enemy);
    auto& player = object.addComponent<ot::FeedbackPlayer>();
    player.duration = 0.2f;
    // The sound source sits on the feedback's own child, apart from the one on the enemy, so each
    // feedback keeps its own clip. Playing the feedback is enough to start it, through onPlay.
    auto& sound = object.addComponent<ot::AudioSource>();
    sound.setClip(clip);
    player.onPlay.wire(sound, "play");
    return &player;
}

void wireHealthBar(ot::Engine& engine, ot::GameObject& enemy) {
    // The bar is created before the wallet is looked up, so an enemy made without a wallet still
    // has its health bar and loses only the score link.
    auto& bar = engine.createObject("HealthBar", &enemy).addComponent<ot::EnemyHealthBar>();
    auto* wallet = engine.findObjectOfType<ComboPointsController>();
    if (!wallet) {
        ot::Log::warning("StreetEnemy " + enemy.name() + ": no combo wallet; its hits score nothing");
        return;
    }
    bar.onDamageRecorded.wire(*wallet, "createDamageTextParticle");
}

void wireHitEffects(ot::Engine& engine, ot::GameObject& enemy) {
    auto& effects = enemy.addComponent<ot::HitDamageEffect>();
    effects.effectSeconds = kEffectSeconds;
    effects.defaultEffect = [](ot::Engine& e) -> ot::GameObject& { return e.createObject("HitEffect"); };
    auto* manager = engine.findObjectOfType<MMAllFeedBacksManager>();
    // The manager may be missing, or it may lack this effect; both cases end as a null shake and
    // share the one warning. The default hit effect is already set by then, so only the shake is
    // lost.
    ot::FeedbackPlayer* shake = manager ? manager->cameraShakeLittle.get() : nullptr;
    if (!shake) {
        ot::Log::warning("StreetEnemy " + enemy.name() + ": no cameraShakeLittle effect; its hits do not shake");
        return;
    }
    effects.onAfterEffect.wire(*shake, "play");
}

}  // namespace

ot::GameObject& buildStreetEnemy(ot::Engine& engine, const std::string& name, const ot::Vector3& position) {
    ot::GameObject& enemy = engine.createObject(name);
    enemy.setTag("Enemy");
    // The enemy is placed before its agent and brain are added, so both are attached where it will
    // stand.
    enemy.transform().setPosition(position);
    auto& body = enemy.addComponent<ot::Rigidbody>();
    body.useGravity = false;
    enemy.addComponent<ot::CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};
    enemy.addComponent<ot::AudioSource>();
    enemy.addComponent<ot::NavigationAgent>();
    enemyAnimator(enemy);

    auto& ai = enemy.addComponent<ot::EnemyMeleeAI>();
    ai.maxHealth = kEnemyHealth;
    ai.targetTag = "Player";
    ai.chaseRange = kNoticeRange;
    wireHitEffects(engine, enemy);
    wireHealthBar(engine, enemy);

    // The ragdoll takes the knock-back; nothing simulates it, so its forces are recorded only.
    ot::GameObject& ragdoll = engine.createObject("Ragdoll", &enemy);
    auto& ragdollBody = ragdoll.addComponent<ot::Rigidbody>();
    ragdollBody.useGravity = false;
    ragdollBody.isKinematic = true;

    auto& reactions = enemy.addComponent<SimpleCollision>();
    reactions.myAISimple = &ai;
    reactions.enableAgent = true;
    reactions.rigidBodyRagDoll = &ragdollBody;
    reactions.punchKickFeedback = hitFeedback(engine, enemy, "PunchKickFeedback", "punchHit");
    reactions.swordFeedback = hitFeedback(engine, enemy, "SwordFeedback", "swordHit");
    // Wired once the brain, the ragdoll body and both feedbacks are in place, so no hit reaches
    // half-filled reactions.
    ai.onReceiveDamage.wire(reactions, "addForceToOppDirec");
    return enemy;
}

ot::Template streetEnemyTemplate(std::string name) {
    // The name is captured as a copy, so the template can be run long after the caller's string is
    // gone, and the enemies it makes share that name. The origin is only a starting position until
    // the spawner moves the enemy.
    return
        [name](ot::Engine& engine) -> ot::GameObject& { return buildStreetEnemy(engine, name, ot::Vector3::zero()); };
}
