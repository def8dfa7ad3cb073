#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenProperty.h"

namespace ot {

class Component;
class GameObject;

// One running tween as the manager keeps it. Callers hold it only through `Tween` handles.
class TweenRecord {
public:
    TweenRecord(std::unique_ptr<TweenProperty> property, std::int64_t durationMicros);

    // ---- options, set before the tween starts ----------------------------------------------
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Game;
    std::int64_t delayMicros = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    // Off: a tween that ends stays held at its end and can be restarted (authored tweens).
    bool autoKill = true;
    std::string id;
    std::function<void()> onComplete;

    // What it acts on: the tween stops silently once any of these is gone or marked.
    void setTarget(Object* target, Component* component, GameObject* owner);
    bool targetGone() const;
    bool targets(const Object& object) const { return hadTarget_ && target_.get() == &object; }

    // ---- progress ------------------------------------------------------------------------
    bool dead() const { return dead_; }
    bool paused() const { return paused_; }
    bool finished() const { return finished_; }
    bool started() const { return started_; }
    bool playing() const { return !dead_ && !paused_ && !finished_; }
    std::int64_t durationMicros() const { return durationMicros_; }
    std::int64_t elapsedMicros() const;
    // The frame in which it was made or restarted: it gets no time in that frame.
    std::uint64_t heldFrame = 0;

    // Moves on by `micros` of its own time; true when it has just ended by itself.
    bool advance(std::int64_t micros);
    // Ends it: with `complete`, at its end value and with its completion callback.
    void kill(bool complete);
    // Jumps to the end value and runs the completion callback; kept afterwards without auto-kill.
    void complete();
    void pause() { paused_ = true; }
    void play(std::uint64_t frame);
    // Back to its start value (once it has one) and playing again, delay included.
    void restart(std::uint64_t frame);

private:
    void startIfDue();
    void finishNow();
    void writeAt(std::int64_t elapsed);
    void writeEnd();
    float progressAt(std::int64_t elapsed) const;
    bool runsForever() const { return loops < 0; }
    void runCallback();

    std::unique_ptr<TweenProperty> property_;
    std::int64_t durationMicros_;
    Ref<Object> target_;
    Ref<Component> component_;
    Ref<GameObject> owner_;
    bool hadTarget_ = false;
    bool hadComponent_ = false;
    bool hadOwner_ = false;

    std::int64_t totalMicros_ = 0;  // delay included
    bool started_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool dead_ = false;
};

}  // namespace ot
