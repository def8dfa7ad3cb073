/*
 * Builds a tween from the authored fields when one is first needed. The controls go through
 * ensureTween, which makes the tween and passes it the options, or keeps the active one without
 * passing them again. The by-id calls go to the tween manager, where awake registers this
 * component and onDestroy removes it.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace ot {

void TweenAnimation::registerMethods(ClassInfo& cls) {
    cls.method("restart", &TweenAnimation::restart);
    cls.method("pause", &TweenAnimation::pause);
    cls.method("play", &TweenAnimation::play);
    cls.method("complete", &TweenAnimation::complete);
    cls.method("restartById", &TweenAnimation::restartById);
    cls.method("pauseById", &TweenAnimation::pauseById);
    cls.method("playById", &TweenAnimation::playById);
}

void TweenAnimation::awake() { engine().tweens().registerAuthored(*this); }

void TweenAnimation::start() {
    // An earlier play, pause or restart may already have made the tween; it is then left as it is,
    // even when paused.
    if (autoPlay && !tween_.isActive()) ensureTween();
}

void TweenAnimation::onDestroy() {
    engine().tweens().unregisterAuthored(*this);
    // Dropping the handle would not end the tween, so it is killed here. Without complete,
    // onComplete does not run.
    tween_.kill();
}

Tween TweenAnimation::makeTween() {
    TweenManager& tweens = engine().tweens();
    Transform& t = transform();
    switch (type) {
        case TweenAnimationType::Move:
            return tweens.move(t, endValue, duration);
        case TweenAnimationType::LocalMove:
            return tweens.moveLocal(t, endValue, duration);
        case TweenAnimationType::Rotate:
            return tweens.rotate(t, endValue, duration);
        case TweenAnimationType::Scale:
            return tweens.scale(t, endValue, duration);
        case TweenAnimationType::FillAmount:
            if (Image* image = getComponent<Image>()) return tweens.fillAmount(*image, endFloat, duration);
            break;
        case TweenAnimationType::SliderValue:
            if (Slider* slider = getComponent<Slider>()) return tweens.sliderValue(*slider, endFloat, duration);
            break;
        case TweenAnimationType::FieldOfView:
            if (Camera* camera = getComponent<Camera>()) return tweens.fieldOfView(*camera, endFloat, duration);
            break;
    }
    // Reached when the needed component is missing. The warning comes once, but later calls still
    // try again, so adding the component afterwards works.
    if (!reported_) Log::warning("TweenAnimation on " + name() + ": nothing to tween for its type");
    reported_ = true;
    return {};
}

bool TweenAnimation::ensureTween() {
    if (tween_.isActive()) return true;
    // TweenRecord::targetGone treats a marked component as gone, so no tween is made for one.
    if (marked()) return false;
    tween_ = makeTween();
    if (!tween_.isActive()) return false;
    // The callback can outlive this component, so it holds a Ref and looks it up when it runs, not
    // a raw `this`.
    const Ref<TweenAnimation> self(*this);
    tween_.setEase(ease)
        .setDelay(delay)
        .setLoops(loops, loopType)
        .setRelative(relative)
        .setUpdate(ignoreTimeScale)
        .setAutoKill(false)
        .onComplete([self] {
            if (TweenAnimation* a = self.get()) a->onComplete.invoke();
        });
    return true;
}

void TweenAnimation::restart() {
    // Must be read before ensureTween, after which the tween is active either way. A new tween
    // already begins at its start and needs no restart.
    const bool fresh = !tween_.isActive();
    if (!ensureTween()) return;
    if (!fresh) tween_.restart();
}

void TweenAnimation::pause() {
    if (ensureTween()) tween_.pause();
}

void TweenAnimation::play() {
    if (ensureTween()) tween_.play();
}

void TweenAnimation::complete() {
    // Makes the tween if needed and jumps it straight to its end; one that has already finished is
    // left alone.
    if (ensureTween()) tween_.complete();
}

void TweenAnimation::restartById(std::string tweenId) { engine().tweens().restartById(tweenId); }
void TweenAnimation::pauseById(std::string tweenId) { engine().tweens().pauseById(tweenId); }
void TweenAnimation::playById(std::string tweenId) { engine().tweens().playById(tweenId); }

}  // namespace ot
