/*
 * Starts delayed steps on a window and returns at once: the header and the effect each wait in a
 * routine of their own, while closing is a delayed call by name. The delays run side by side, so
 * calls chained together do not add up.
 */
#include "game/modal/ParticleModalWindow.h"

#include "platform/fx/UiParticleEffect.h"

void ParticleModalWindow::registerMethods(ot::ClassInfo& cls) {
    cls.method("CloseAfter", &ParticleModalWindow::CloseAfter);
}

ParticleModalWindow* ParticleModalWindow::TitleTextDelay(const std::string& text, float delay) {
    startRoutine(ShowHeaderDelayed(text, delay));
    return Instance.get();
}

ParticleModalWindow* ParticleModalWindow::SetParticleSystem(const ot::Template& effect, float delay) {
    startRoutine(ShowParticleSystem(effect, delay));
    return Instance.get();
}

ParticleModalWindow* ParticleModalWindow::CloseAfter(float delay) {
    invoke("Close", delay);
    return Instance.get();
}

// The text is taken by value because the routine resumes after the caller's string may be gone.
ot::Routine ParticleModalWindow::ShowHeaderDelayed(std::string text, float delay) {
    co_await ot::gameSeconds(delay);
    SetHeader(text);
}

// Without a parent the copy would sit outside the window and outlive it, so it is not made.
ot::Routine ParticleModalWindow::ShowParticleSystem(ot::Template effect, float delay) {
    co_await ot::gameSeconds(delay);
    // Read after the wait, so the parent that counts is the one present when the effect is due.
    ot::GameObject* parent = particleSystemParent.get();
    if (!parent) {
        ot::Log::warning("ParticleModalWindow has no particleSystemParent; the particle effect is not shown");
        co_return;
    }
    engine().instantiate(effect, parent);
}

void ParticleModalWindow::describeState(std::vector<std::string>& state) const {
    const ot::GameObject* parent = particleSystemParent.get();
    if (!parent) return;
    for (const ot::UiParticleEffect* effect : parent->getComponentsInChildren<ot::UiParticleEffect>()) {
        if (effect->isPlaying()) state.push_back("particles " + effect->gameObject().name() + " playing");
    }
}
