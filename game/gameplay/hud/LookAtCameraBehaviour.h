#pragma once

#include "engine/Component.h"

// Turns its object about the vertical axis to face the main camera, after every per-frame step;
// it never tilts. With the camera straight above or below (no horizontal offset) it keeps its
// rotation, since no direction is then nearer than another.
class LookAtCameraBehaviour : public ot::Component {
    OT_CLASS(LookAtCameraBehaviour, ot::Component)

protected:
    void lateUpdate() override;
};
