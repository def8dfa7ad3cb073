#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ot {
class Text;
}

// A frame-rate read-out: the rate of the single latest frame, refreshed every 0.1 seconds of game
// time, red below 30 frames per second and green from 30 up.
class FPSDisplay : public ot::Component {
    OT_CLASS(FPSDisplay, ot::Component)

public:
    // The last frame rate shown.
    float count = 0.0f;
    ot::Ref<ot::Text> fpsDisplayText;

    static constexpr float kRedBelow = 30.0f;
    static constexpr double kRefreshSeconds = 0.1;

protected:
    void start() override;

private:
    ot::Routine refreshForever();
    void refresh();
};
