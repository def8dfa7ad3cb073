#pragma once

namespace ot {
class Engine;
}

// The street enemies down the road from the spawn.
// Built after the HUD and the hub's services, whose combo and effects the enemies wire to.
void buildStreetEnemies(ot::Engine& engine);
