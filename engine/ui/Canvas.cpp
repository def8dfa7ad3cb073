/*
 * Registers the canvas methods callable by name and prints the render mode as one screen line,
 * such as "canvas screen overlay" for the default mode.
 */
#include "engine/ui/Canvas.h"

namespace ot {

void Canvas::registerMethods(ClassInfo& cls) {
    cls.method("setCameraMode", &Canvas::setCameraMode);
    cls.method("setEnabled", &Canvas::setEnabled);
}

const char* Canvas::modeName(RenderMode mode) {
    return mode == RenderMode::ScreenSpaceCamera ? "camera" : "screen overlay";
}

void Canvas::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(std::string("canvas ") + modeName(renderMode_));
}

}  // namespace ot
