/*
 * Keeps clip lengths by name and checks them on the way in, so a stored length is finite and above
 * zero.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>

#include "engine/Log.h"

namespace ot {

void AudioClipLibrary::registerClip(const std::string& name, float lengthSeconds) {
    if (name.empty()) {
        Log::warning("Audio clip without a name is not registered");
        return;
    }
    // NaN would pass the <= 0 test alone.
    if (!std::isfinite(lengthSeconds) || lengthSeconds <= 0.0f) {
        Log::warning("Audio clip " + name + " needs a positive length; not registered");
        return;
    }
    // Registering a name again replaces its length.
    lengths_[name] = lengthSeconds;
}

std::optional<float> AudioClipLibrary::length(const std::string& name) const {
    auto it = lengths_.find(name);
    if (it == lengths_.end()) return std::nullopt;
    return it->second;
}

}  // namespace ot
