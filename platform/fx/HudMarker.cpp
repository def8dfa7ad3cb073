#include "platform/fx/HudMarker.h"

#include <cstdio>

#include "engine/Transform.h"

namespace ot {

void HudMarker::registerMethods(ClassInfo& cls) {
    cls.method("show", &HudMarker::show);
    cls.method("hide", &HudMarker::hide);
    cls.method("setShowIndicator", &HudMarker::setShowIndicator);
}

void HudMarker::describeScreen(std::vector<std::string>& lines) const {
    const Vector3 at = transform().position();
    char where[96];
    std::snprintf(where, sizeof where, " at (%.1f, %.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.y),
                  static_cast<double>(at.z));
    std::string line = "marker " + (label.empty() ? name() : label) + where;
    if (showIndicator_) line += " with indicator";
    lines.push_back(line);
}

}  // namespace ot
