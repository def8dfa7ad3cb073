#pragma once

#include <vector>

#include "engine/Resources.h"

// The playable characters, in the order of the stored "SelectedPlayer" index: Assassin, Katana,
// Ninja, Sword. Each is a controllable character tagged "Player" with the fight controller of its
// category, the shooter lock-on, the shooter manager, the ground dash and the sword effects.
std::vector<ot::Template> playableCharacterTemplates();
