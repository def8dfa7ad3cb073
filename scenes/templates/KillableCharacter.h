#pragma once

#include <vector>

#include "engine/Template.h"

namespace ot {
class Engine;
class GameObject;
}  // namespace ot

struct KillableFlags {
    // Drops at once and stays; brings no police.
    bool traffic = false;
    // Its defeat raises the wanted level.
    bool police = true;
};

// The death outcome on a character with an enemy brain: a HUD marker and the target arrow among its
// children, the health and cash pickups as its drops, and the outcome run on its death. A character
// without the brain is a log line and stays as it is.
void makeKillable(ot::Engine& engine, ot::GameObject& character, KillableFlags flags);
// The drops: a health pickup and a cash pickup, each a small trigger.
std::vector<ot::Template> pickupDropList();
