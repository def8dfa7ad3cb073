#pragma once

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

// A shine running over a UI element while the component is switched on. Headless, it counts how
// often it started, and the screen notes it while it runs.
class ShineEffect : public Component, public Inspectable {
    OT_CLASS(ShineEffect, Component)

public:
    int timesPlayed() const { return timesPlayed_; }
    bool shining() const { return isActiveAndEnabled(); }
    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onEnable() override { ++timesPlayed_; }

private:
    int timesPlayed_ = 0;
};

}  // namespace ot
