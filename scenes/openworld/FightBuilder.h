#pragma once

namespace ot {
class Engine;
}

// The town's fight: the companion dog, the weapon trails, the
// punch and kick hold buttons, the auto-fight, dog, sprint and show-dog controls and the sniper
// zoom slider. Built after the hub and the HUD, whose objects it wires to.
void buildFight(ot::Engine& engine);
