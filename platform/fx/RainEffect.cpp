/*
 * Holds one intensity, bounded on the way in, so the screen line can print it as it stands.
 */
#include "platform/fx/RainEffect.h"

#include "engine/NumberGuard.h"
#include "engine/NumberText.h"

namespace ot {

void RainEffect::registerMethods(ClassInfo& cls) { cls.method("setIntensity", &RainEffect::setIntensity); }

void RainEffect::setIntensity(float value) {
    // So 1.4 is stored as 1 and -0.2 as 0.
    intensity_ = NumberGuard::clamp(value, 0.0f, 1.0f, 0.0f, "rain intensity");
}

void RainEffect::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back("rain " + NumberText::shortest(intensity_));
}

}  // namespace ot
