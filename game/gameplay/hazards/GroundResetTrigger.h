#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// A trigger below the ground: a player (or the horse being ridden) that falls through is lifted
// back to `resetY` where it is, with its fall stopped; in the fighting room the player goes back to
// the room's entrance and a fallen opponent to its spot.
class GroundResetTrigger : public ot::Component {
    OT_CLASS(GroundResetTrigger, ot::Component)

public:
    float resetY = 2.0f;

    void onTriggerEnter(ot::Collider& other) override;

    // The object lifted last.
    ot::GameObject* lastTarget() const { return targetTransform.get(); }

private:
    void resetInRoom();
    void liftOutOfTheGround();
    void returnOpponent(ot::GameObject& enemy);

    ot::Ref<ot::GameObject> targetTransform;
};
