#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {

class Camera;

// How a canvas is laid over the world: flat over the whole screen, or on a plane in front of a
// camera so world objects (a 3D preview, say) can sit between its widgets.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. Headless, its mode and its enabled switch are data the screen prints.
class Canvas : public Component, public Inspectable {
    OT_CLASS(Canvas, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // The camera of camera mode; none means the main camera.
    Ref<Camera> worldCamera;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Scene wiring's form: true for camera mode, false for the overlay.
    void setCameraMode(bool camera) {
        renderMode_ = camera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    }

    static const char* modeName(RenderMode mode);
    void describeScreen(std::vector<std::string>& lines) const override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace ot
