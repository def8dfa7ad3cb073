#pragma once

#include <string>

#include "engine/Template.h"
#include "engine/Vector3.h"

namespace ot {
class Engine;
class GameObject;
}  // namespace ot

// A street enemy tagged "Enemy": the melee brain (it goes for the object tagged "Player" within 5 m),
// its navigation agent, a body and capsule, an animator whose attack sounds are not the player's, the
// health bar wired to the combo, the hit effects wired to the little camera shake, and the hit
// reactions with a ragdoll body, knocked back by each damage it takes.
//
// The combo wallet and the effects manager are found when the enemy is made; one that is missing is
// a log line and leaves that link out.
ot::GameObject& buildStreetEnemy(ot::Engine& engine, const std::string& name, const ot::Vector3& position);
// For spawners: the same enemy, made where the spawner places it.
ot::Template streetEnemyTemplate(std::string name);
