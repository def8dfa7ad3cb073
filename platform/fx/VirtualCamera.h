#pragma once

#include "engine/Component.h"

namespace ot {

// The lens of a camera rig: the follow camera above it hands this lens to the main camera each
// frame, so gameplay widens or narrows the view by setting the field of view here.
class VirtualCamera : public Component {
    OT_CLASS(VirtualCamera, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr float kDefaultFieldOfView = 45.0f;

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    // Kept inside the camera's [1, 179] degrees; a value outside is clamped and one that is not a
    // number is refused, each with a log line.
    void setFieldOfView(float degrees);

private:
    float fieldOfView_ = kDefaultFieldOfView;
};

}  // namespace ot
