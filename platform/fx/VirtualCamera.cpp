/*
 * Guards the lens's field of view on the way in, so readers get a value within the camera's
 * limits.
 */
#include "platform/fx/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Log.h"

namespace ot {

void VirtualCamera::registerMethods(ClassInfo& cls) { cls.method("setFieldOfView", &VirtualCamera::setFieldOfView); }

void VirtualCamera::setFieldOfView(float degrees) {
    // Tested before the clamp, whose comparisons are both false for a NaN and would let it
    // through.
    if (std::isnan(degrees)) {
        Log::error(*this, fmt::format("field of view that is not a number is refused; kept at {:.1f}", fieldOfView_));
        return;
    }
    const float kept = std::clamp(degrees, Camera::kMinFieldOfView, Camera::kMaxFieldOfView);
    if (kept != degrees) Log::warning(*this, fmt::format("field of view {:.1f} taken as {:.1f}", degrees, kept));
    fieldOfView_ = kept;
}

}  // namespace ot
