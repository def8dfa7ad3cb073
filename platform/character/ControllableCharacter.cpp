/*
 * Equips an animator with the melee attack layer and assembles a bare character around it. Every
 * attack becomes a non-looping state with a sound behaviour of its own, all on the layer index
 * that CharacterController names, so that both sides agree where attacks live. Building directly
 * and building through a template take the same path, which readies the animator before the
 * controller is added.
 */
#include "platform/character/ControllableCharacter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "platform/character/CharacterController.h"

namespace ot::ControllableCharacter {

namespace {

void addAttack(Animator& animator, const std::string& name, const char* tag, float length, int kind, bool hard,
               bool isThisPlayer) {
    AnimatorState state;
    state.name = name;
    state.tag = tag;
    state.length = length;
    state.loop = false;
    animator.addState(state, CharacterController::kAttackLayer);
    // The state has to be added first, because the behaviour is attached to it by name and layer.
    // When none comes back, the attack simply has no sound.
    if (auto* sound = animator.addBehaviour<AttackSoundBehaviour>(name, CharacterController::kAttackLayer)) {
        sound->triggerPoint = kTriggerPoint;
        sound->currentAction = kind;
        sound->lastHardAttack = hard;
        sound->isThisPlayer = isThisPlayer;
        sound->sounds = {name + "Sound"};
    }
}

}  // namespace

// Only the first call on an animator counts: once the resting state exists, a later call returns
// early and leaves `isThisPlayer` as it was on every sound.
void addAttackLayer(Animator& animator, bool isThisPlayer) {
    using CC = CharacterController;
    // Twice on one animator would stack a second sound on every state.
    if (animator.layerCount() > CC::kAttackLayer && animator.hasState(CC::kAttackIdleState, CC::kAttackLayer)) return;
    // Fills up the layers below the attack layer, which is addressed by index. Were that index 2,
    // an empty animator would get "Layer0", "Layer1" and then "Attack"; layers already present are
    // kept.
    while (animator.layerCount() <= CC::kAttackLayer) {
        animator.addLayer(animator.layerCount() == CC::kAttackLayer ? "Attack"
                                                                    : "Layer" + std::to_string(animator.layerCount()));
    }
    for (const char* flag : {CC::kWeakAttack, CC::kStrongAttack}) animator.addBool(flag);
    for (const char* set : {CC::kPunchNumber, CC::kKickNumber, CC::kKatanaNumber, CC::kSwordNumber}) {
        animator.addInteger(set);
    }
    AnimatorState rest;
    rest.name = CC::kAttackIdleState;
    rest.loop = true;
    animator.addState(rest, CC::kAttackLayer);
    for (int i = 0; i < kAttackSets; ++i) {
        const std::string n = std::to_string(i);
        addAttack(animator, "Punch" + n, CC::kPunchTag, kPunchLength, 0, false, isThisPlayer);
        addAttack(animator, "Kick" + n, CC::kPunchTag, kKickLength, 1, true, isThisPlayer);
        addAttack(animator, "Katana" + n, CC::kPunchTag, kPunchLength, 3, false, isThisPlayer);
        addAttack(animator, "Sword" + n, CC::kPunchTag, kPunchLength, 3, false, isThisPlayer);
    }
    for (int i = 0; i < 4; ++i)
        addAttack(animator, "Near" + std::to_string(i), CC::kFastMoveTag, kLungeLength, 0, true, isThisPlayer);
    for (int i = 0; i < 3; ++i)
        addAttack(animator, "Far" + std::to_string(i), CC::kFastMoveTag, kLungeLength, 0, true, isThisPlayer);
}

GameObject& build(Engine& engine, const std::string& name, GameObject* parent) {
    GameObject& character = engine.createObject(name, parent);
    Rigidbody& body = character.addComponent<Rigidbody>();
    body.useGravity = false;
    CapsuleCollider& capsule = character.addComponent<CapsuleCollider>();
    // Half the height of 1.8 is 0.9, so this centre puts the capsule's bottom at 0, level with the
    // origin.
    capsule.center = {0.0f, 0.9f, 0.0f};
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    character.addComponent<AudioSource>();
    addAttackLayer(character.addComponent<Animator>());
    character.addComponent<CharacterController>();
    return character;
}

Template makeTemplate(std::string name) {
    // The closure owns the name, so the template can run later and repeatedly; each run makes an
    // object without a parent.
    return [name = std::move(name)](Engine& engine) -> GameObject& { return build(engine, name); };
}

}  // namespace ot::ControllableCharacter
