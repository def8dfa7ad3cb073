#pragma once

#include <string>

#include "engine/Resources.h"
#include "engine/Routine.h"
#include "game/modal/ModalWindow.h"

// A window whose header and particle effect appear after delays, and that can close itself.
class ParticleModalWindow : public ModalWindow<ParticleModalWindow> {
    OT_CLASS(ParticleModalWindow, ModalWindow<ParticleModalWindow>)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kDefaultDelay = 3.0f;

    // Set in the template: where copies of the particle effects go.
    ot::Ref<ot::GameObject> particleSystemParent;

    // Each is timed from its own call in game time, and ends with the window.
    ParticleModalWindow* TitleTextDelay(const std::string& text, float delay = kDefaultDelay);
    ParticleModalWindow* SetParticleSystem(const ot::Template& effect, float delay = kDefaultDelay);
    ParticleModalWindow* CloseAfter(float delay = kDefaultDelay);

protected:
    void describeState(std::vector<std::string>& state) const override;

private:
    ot::Routine ShowHeaderDelayed(std::string text, float delay);
    ot::Routine ShowParticleSystem(ot::Template effect, float delay);
};
