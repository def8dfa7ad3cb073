#pragma once

class GameController;

namespace ot {
class Engine;
}

// The player's horse (the hub's `Horse`) with its AI child and rope tie, the four horse riders (one
// per player category, inactive until mounted), the riding bridge, the stamina and its sprint
// buttons, the mount and dismount buttons, the wild horses to catch, and the small world pieces:
// townsfolk with idles, a scrolling river and a tower set up with one level of detail.
void buildHorses(ot::Engine& engine, GameController& hub);
