#pragma once

namespace ot {
class Engine;
}

class GameController;

// The hub's services in the open world: the cash wallet with the combo display, the timed
// interstitial's countdown, the restart and menu buttons, the revive offer on death and the
// floating bonus-cash text.
void buildHubServices(ot::Engine& engine, GameController& hub);
