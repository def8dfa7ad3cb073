#include "scenes/openworld/StreetEnemiesBuilder.h"

#include "engine/Engine.h"
#include "engine/Vector3.h"
#include "scenes/templates/StreetEnemyTemplates.h"

namespace {

struct StreetEnemySpot {
    const char* name;
    ot::Vector3 position;
};

// Down the road the player faces at the spawn (12, 0, -4, heading +x), out of the lock-on's reach
// from it: the player starts without a target.
constexpr StreetEnemySpot kStreetEnemies[] = {
    {"StreetEnemy1", {30.0f, 0.0f, -4.0f}},
    {"StreetEnemy2", {34.0f, 0.0f, -10.0f}},
};

}  // namespace

void buildStreetEnemies(ot::Engine& engine) {
    for (const StreetEnemySpot& spot : kStreetEnemies) buildStreetEnemy(engine, spot.name, spot.position);
}
