/*
 * Keeps an effect's state as a flag and a start time on the game clock. Nothing counts down:
 * isPlaying works out on each call whether a non-looping effect has run out.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

void ParticleSystem::registerMethods(ClassInfo& cls) {
    cls.method("play", &ParticleSystem::play);
    cls.method("stop", &ParticleSystem::stop);
    cls.method("clear", &ParticleSystem::clear);
    cls.method("setEmissionRate", &ParticleSystem::setEmissionRate);
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (std::isnan(perSecond) || perSecond < 0.0f) {
        Log::warning("Particle emission rate on " + name() + " must be 0 or more; using 0");
        perSecond = 0.0f;
    }
    emissionRate_ = perSecond;
}

void ParticleSystem::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("ParticleSystem on " + name() + " is inactive and does not play");
        return;
    }
    ++playCount_;
    playing_ = true;
    startedAt_ = engine().clock().gameMicros();
}

void ParticleSystem::stop() { playing_ = false; }

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    // With a duration of 5, an effect played at 2 s reads as playing until just before 7 s. The
    // flag stays set after that, so turning loop on later makes it read as playing again.
    return engine().clock().gameMicros() - startedAt_ < Clock::toMicros(duration);
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() { stop(); }

}  // namespace ot
