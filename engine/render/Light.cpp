/*
 * Stores the light's intensity once it is bounded and prints it as one line of text.
 */
#include "engine/render/Light.h"

#include <limits>

#include "engine/NumberGuard.h"
#include "engine/NumberText.h"

namespace ot {

void Light::registerMethods(ClassInfo& cls) { cls.method("setIntensity", &Light::setIntensity); }

void Light::setIntensity(float value) {
    // The range ends at the largest finite float, which leaves infinity outside it.
    intensity_ = NumberGuard::clamp(value, 0.0f, std::numeric_limits<float>::max(), 0.0f, "light intensity");
}

void Light::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back("light " + NumberText::shortest(intensity_));
}

}  // namespace ot
