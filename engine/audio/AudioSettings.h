#pragma once

#include "engine/audio/AudioClipLibrary.h"

namespace ot {

// The engine's sound state shared by every source: the global volume and the known clips.
class AudioSettings {
public:
    // In [0, 1]; 0 silences every source without stopping any.
    float globalVolume() const { return globalVolume_; }
    // Clamped to [0, 1]; a value that is not a number is logged and ignored.
    void setGlobalVolume(float value);

    AudioClipLibrary& clips() { return clips_; }
    const AudioClipLibrary& clips() const { return clips_; }

private:
    float globalVolume_ = 1.0f;
    AudioClipLibrary clips_;
};

}  // namespace ot
