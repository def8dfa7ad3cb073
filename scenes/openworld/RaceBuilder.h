#pragma once

namespace ot {
class Engine;
}
class GameController;

// The horse races: the race controller with its HUD, the player's horse as a racer, and a race
// giver below the task controller offering a circuit and a hurdle course. Needs the hub's horse
// and the task controller already built.
void buildRaces(ot::Engine& engine, GameController& hub);
