#pragma once

#include <string>

#include "engine/Template.h"

namespace ot {

class Animator;
class Engine;
class GameObject;

// The bare controllable character that fighters, tests and benchmarks start from: an object with
// a CharacterController, a rigid body (moved by the controller, so no gravity of the body's own),
// a capsule standing on the object's origin, an audio source and an animator set up by
// `addAttackLayer`. Callers add the rest (tag, fight code, lock-on, dash).
namespace ControllableCharacter {

// Attack states on the attack layer, all but "Empty" carrying an AttackSoundBehaviour:
// "Punch0".."Punch2", "Kick0".."Kick2", "Katana0".."Katana2", "Sword0".."Sword2" tagged "Punch"
// (kinds 0, 1, 3, 3; kicks are hard), the lunges "Near0".."Near3" and "Far0".."Far2" tagged
// "FastMove" (kind 0, hard); none loops. "Empty" is the layer's resting state.
constexpr int kAttackSets = 3;
constexpr float kPunchLength = 0.5f;
constexpr float kKickLength = 0.6f;
constexpr float kLungeLength = 0.8f;
constexpr float kTriggerPoint = 0.35f;

// Adds the layers up to the attack layer, the melee parameters ("WeakAttack", "StrongAttack",
// "PunchNumber", "KickNumber", "KatanaNumber", "SwordNumber") and the states above. An enemy's
// animator passes false: its attack sounds then say they are not the player's.
void addAttackLayer(Animator& animator, bool isThisPlayer = true);

// Builds the object in the running world (creation steps run when the engine says so).
GameObject& build(Engine& engine, const std::string& name, GameObject* parent = nullptr);
Template makeTemplate(std::string name);

}  // namespace ControllableCharacter

}  // namespace ot
