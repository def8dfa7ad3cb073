#pragma once

namespace ot {
class Engine;
}
class GameController;
class UIManager;

// Fills the hub's car, bike and gun lists, item for item with the phone's shops. A vehicle placed
// reports to the on-screen controls: the enter button while the player is in reach, the vehicle
// flag and the vehicle buttons while driven, the bike's body for the bike stop.
void buildVehicleTemplates(ot::Engine& engine, GameController& hub, UIManager* controls);
