#pragma once

#include "engine/Component.h"

namespace ot {

// The ear of the scene. Its volume is the running engine's global volume, so the game's sound
// switch can set it from anywhere; each engine keeps its own.
class AudioListener : public Component {
    OT_CLASS(AudioListener, Component)

public:
    // The current engine's global volume; 1 (and a log line) when no engine is running.
    static float volume();
    // Clamped to [0, 1]; logged and ignored when no engine is running.
    static void setVolume(float value);
};

}  // namespace ot
