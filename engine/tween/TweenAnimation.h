#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace ot {

enum class TweenAnimationType {
    Move,         // world position to `endValue`
    LocalMove,    // local position to `endValue`
    Rotate,       // world rotation to the Euler angles `endValue`
    Scale,        // local scale to `endValue`
    FillAmount,   // the Image on this object to `endFloat`
    SliderValue,  // the Slider on this object to `endFloat`
    FieldOfView,  // the Camera on this object to `endFloat`
};

// One tween authored on an object as data. It starts with the object's first frame when
// `autoPlay` is set; otherwise it waits for play or restart. It is kept when it ends, so it can be
// restarted from its start value any number of times. Authored tweens of every object that has
// been active can be restarted, paused and played by `id` through the tween manager.
class TweenAnimation : public Component {
    OT_CLASS(TweenAnimation, Component)

public:
    static void registerMethods(ClassInfo& cls);

    TweenAnimationType type = TweenAnimationType::Scale;
    Vector3 endValue = Vector3::one();
    float endFloat = 1.0f;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    std::string id;
    WiredEvent onComplete;  // when the tween ends by itself

    // From the start value again, delay included; makes the tween if it was not made yet.
    void restart();
    // Holds it where it is; makes it (held at its start) if it was not made yet.
    void pause();
    void play();
    // Jumps to the end value (with onComplete).
    void complete();

    // The same for every authored tween with that id (this one included, when its id matches).
    void restartById(std::string tweenId);
    void pauseById(std::string tweenId);
    void playById(std::string tweenId);

    bool isPlaying() const { return tween_.isPlaying(); }
    const Tween& tween() const { return tween_; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // False (and a log line) when the object lacks what the type drives.
    bool ensureTween();
    Tween makeTween();

    Tween tween_;
    bool reported_ = false;
};

}  // namespace ot
