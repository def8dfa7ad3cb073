#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

// A body of water, as a solid collider: a player who walks in drowns (back on the level's start
// spot half a second later, a message, the scene restarts), a vehicle driven in makes the player
// get off, an enemy is washed away.
class water : public ot::Component {
    OT_CLASS(water, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kDrownSeconds = 0.5f;
    static constexpr float kExitRetrySeconds = 0.2f;
    static constexpr const char* kDrownedMsg = "you were drowned in water.";

    // Run when the player or a vehicle touches the water.
    ot::WiredEvent collisionEvent;
    // Run once a drowned player is back on the start spot.
    ot::WiredEvent afterResetingPlayerEvent;

    void onCollisionEnter(const ot::Collision& other) override;

private:
    // Reached as the delayed calls "movePlayerToStartPos" and "getOutOfVehicle".
    void movePlayerToStartPos();
    void getOutOfVehicle();
};
