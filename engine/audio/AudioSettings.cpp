/*
 * Guards the global volume as it is set.
 */
#include "engine/audio/AudioSettings.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {

void AudioSettings::setGlobalVolume(float value) {
    // Only NaN is refused; infinities go on to the clamp.
    if (std::isnan(value)) {
        Log::warning("Global volume is not a number; kept at " + std::to_string(globalVolume_));
        return;
    }
    globalVolume_ = Mathf::clamp01(value);
}

}  // namespace ot
