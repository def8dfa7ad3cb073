#pragma once

#include "engine/Component.h"

// An object that goes away once the player is farther than `distanceToCalculate` from it, while
// the check is switched on.
class deleteItIfFarFromPlayer : public ot::Component {
    OT_CLASS(deleteItIfFarFromPlayer, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    float distanceToCalculate = 20.0f;
    bool checkDistanceFromStart = false;

    void calculateDistance(bool val) { checkDistanceFromStart = val; }

protected:
    void update() override;
};
