/*
 * Exposes the marker's switches by name and describes the marker as one line of text, built from
 * its label or, when that is empty, its object's name, with the position to one decimal.
 */
#include "platform/fx/HudMarker.h"

#include <fmt/format.h>

#include "engine/Transform.h"

namespace ot {

void HudMarker::registerMethods(ClassInfo& cls) {
    cls.method("show", &HudMarker::show);
    cls.method("hide", &HudMarker::hide);
    cls.method("setShowIndicator", &HudMarker::setShowIndicator);
}

void HudMarker::describeScreen(std::vector<std::string>& lines) const {
    const Vector3 at = transform().position();
    std::string line =
        fmt::format("marker {} at ({:.1f}, {:.1f}, {:.1f})", label.empty() ? name() : label, at.x, at.y, at.z);
    if (showIndicator_) line += " with indicator";
    lines.push_back(line);
}

}  // namespace ot
