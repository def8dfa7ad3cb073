/*
 * Plays one of a townsperson's idle clips on about half of the calls and skips the rest; the
 * animator is looked up once in start().
 */
#include "game/gameplay/world/customerChild_I.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"

void customerChild_I::registerMethods(ot::ClassInfo& cls) {
    cls.method("playRandomIdleAnimation", &customerChild_I::playRandomIdleAnimation);
}

void customerChild_I::start() { animator = gameObject().getComponent<ot::Animator>(); }

void customerChild_I::playRandomIdleAnimation() {
    if (engine().random().range(0, 10) % 2 != 0) return;
    // The upper bound is exclusive: with kIdleStates at 7 the draw is 0 to 6, so a 3 plays
    // "RandomIdle3".
    const int idle = engine().random().range(0, kIdleStates);
    ot::Animator* a = animator.get();
    if (!a) {
        if (!reported_) ot::Log::warning(*this, "no animator; the idle is not played");
        reported_ = true;
        return;
    }
    a->play(kIdlePrefix + std::to_string(idle));
}

void customerChild_I::describeScreen(std::vector<std::string>& lines) const {
    const ot::Animator* a = animator.get();
    if (!a) return;
    lines.push_back("plays " + a->getCurrentStateInfo(0).name);
}
