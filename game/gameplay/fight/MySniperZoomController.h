#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {
class Camera;
}

// The sniper scope's zoom: the scope camera whose field of view the zoom slider sets.
class MySniperZoomController : public ot::Component {
    OT_CLASS(MySniperZoomController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<MySniperZoomController> instance;

    ot::Ref<ot::Camera> zoomCamera;

    // The scope camera's field of view, in degrees (the camera keeps it inside its range). Without
    // a scope camera: one log line and nothing else.
    void setZoom(float value);

protected:
    void awake() override;
};
