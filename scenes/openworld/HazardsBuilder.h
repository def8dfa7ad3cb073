#pragma once

namespace ot {
class Engine;
}

// What keeps the player inside the town: the river's water, the ground-reset trigger below the
// streets and the fighting room, a death zone, and litter that goes once the player has walked
// away from it. Built after the horses, whose river it fills.
void buildHazards(ot::Engine& engine);
