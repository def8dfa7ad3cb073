#pragma once

class GameController;
namespace ot {
class Engine;
}

// The street enemies down the road from the spawn, and the hub's enemy templates for its spawner.
// Built after the HUD and the hub's services, whose combo and effects the enemies wire to.
void buildStreetEnemies(ot::Engine& engine, GameController& hub);
