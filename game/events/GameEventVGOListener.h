#pragma once

#include "engine/Component.h"

// A listener component placeholder kept for scenes that carry it; it does nothing.
class GameEventVGOListener : public ot::Component {
    OT_CLASS(GameEventVGOListener, ot::Component)

protected:
    void start() override {}
    void update() override {}
};
