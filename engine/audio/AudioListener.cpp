/*
 * Passes the global volume to and from the current engine, which is looked up on each call, so no
 * engine pointer is kept here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSettings.h"

namespace ot {

float AudioListener::volume() {
    Engine* engine = Engine::current();
    if (!engine) {
        Log::warning("No engine is running; the global volume reads as 1");
        return 1.0f;
    }
    return engine->audio().globalVolume();
}

void AudioListener::setVolume(float value) {
    Engine* engine = Engine::current();
    if (!engine) {
        Log::warning("No engine is running; the global volume is not set");
        return;
    }
    // The clamp and the NaN check are in AudioSettings.
    engine->audio().setGlobalVolume(value);
}

}  // namespace ot
