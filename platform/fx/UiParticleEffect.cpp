/*
 * Tracks playing as a flag that holds until stop() clears it.
 */
#include "platform/fx/UiParticleEffect.h"

namespace ot {

void UiParticleEffect::registerMethods(ClassInfo& cls) {
    cls.method("play", &UiParticleEffect::play);
    cls.method("stop", &UiParticleEffect::stop);
}

void UiParticleEffect::play() {
    playing_ = true;
    ++timesPlayed_;
}

void UiParticleEffect::stop() { playing_ = false; }

void UiParticleEffect::onEnable() {
    // An effect still playing is not started or counted a second time.
    if (playOnEnable && !playing_) play();
}

}  // namespace ot
