/*
 * Holds one tween's time and state and moves its property along. advance adds time, captures the
 * start value once the delay is over, and writes progress until the last loop ends; complete, and
 * kill with complete, get there through finishNow. totalMicros_ covers delay and play together,
 * and the loop, the progress and the end are all worked out from it.
 */
#include "engine/tween/TweenRecord.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ot {

TweenRecord::TweenRecord(std::unique_ptr<TweenProperty> property, std::int64_t durationMicros)
    : property_(std::move(property)), durationMicros_(std::max<std::int64_t>(durationMicros, 0)) {}

void TweenRecord::setTarget(Object* target, Component* component, GameObject* owner) {
    target_ = Ref<Object>(target);
    component_ = Ref<Component>(component);
    owner_ = Ref<GameObject>(owner);
    // An empty Ref could mean never set or since destroyed. These flags tell the two apart, so a
    // tween made without a target is not taken for one that lost it.
    hadTarget_ = target != nullptr;
    hadComponent_ = component != nullptr;
    hadOwner_ = owner != nullptr;
}

bool TweenRecord::targetGone() const {
    if (hadTarget_ && !target_) return true;
    if (hadComponent_) {
        const Component* c = component_.get();
        if (!c || c->marked()) return true;
    }
    if (hadOwner_) {
        const GameObject* o = owner_.get();
        if (!o || o->marked()) return true;
    }
    return false;
}

std::int64_t TweenRecord::elapsedMicros() const { return std::max<std::int64_t>(totalMicros_ - delayMicros, 0); }

void TweenRecord::startIfDue() {
    // restart leaves started_ set, so the start value is captured once and every replay begins
    // from it.
    if (started_ || totalMicros_ < delayMicros) return;
    started_ = true;
    if (property_) property_->captureStart(relative);
}

float TweenRecord::progressAt(std::int64_t elapsed) const {
    if (durationMicros_ <= 0) return evaluateEase(ease, 1.0f);
    // With a duration of 1 s and Yoyo, 1.25 s elapsed is loop 1 at 0.25 s; odd loops run
    // backwards, so t becomes 0.75 before easing.
    std::int64_t loop = elapsed / durationMicros_;
    std::int64_t within = elapsed % durationMicros_;
    // At the exact end the remainder is 0, which would read as the start of another loop, so the
    // last loop is held at its full length. With Yoyo and two loops that last loop runs backwards
    // and ends on the start value.
    if (!runsForever() && loop >= loops) {
        loop = std::max(loops, 1) - 1;
        within = durationMicros_;
    }
    float t = static_cast<float>(static_cast<double>(within) / static_cast<double>(durationMicros_));
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return evaluateEase(ease, t);
}

void TweenRecord::writeAt(std::int64_t elapsed) {
    if (property_) property_->write(progressAt(elapsed));
}

void TweenRecord::writeEnd() {
    if (!property_) return;
    // An endless tween has no last loop to work out, so it goes to the end value whatever its loop
    // type.
    if (runsForever()) {
        property_->write(evaluateEase(ease, 1.0f));
        return;
    }
    writeAt(durationMicros_ * std::max(loops, 1));
}

bool TweenRecord::advance(std::int64_t micros) {
    if (!playing()) return false;
    totalMicros_ += std::max<std::int64_t>(micros, 0);
    startIfDue();
    if (!started_) return false;
    const std::int64_t elapsed = elapsedMicros();
    const bool over = !runsForever() && elapsed >= durationMicros_ * std::max(loops, 1);
    if (over) {
        writeEnd();
        // The state is settled before the callback runs, so a restart made inside it is not
        // overwritten afterwards.
        finished_ = true;
        dead_ = autoKill;
        runCallback();
        return true;
    }
    writeAt(elapsed);
    return false;
}

void TweenRecord::kill(bool complete) {
    if (dead_) return;
    if (complete) finishNow();
    dead_ = true;
}

void TweenRecord::complete() {
    if (dead_) return;
    finishNow();
    if (autoKill) dead_ = true;
}

void TweenRecord::finishNow() {
    // Keeps the callback from running twice for one ending, and writes nothing to a target that is
    // gone.
    if (finished_ || targetGone()) return;
    // When completed during its delay, the tween has no start value yet, and a relative end
    // depends on it.
    if (!started_) {
        started_ = true;
        if (property_) property_->captureStart(relative);
    }
    writeEnd();
    finished_ = true;
    runCallback();
}

void TweenRecord::play(std::uint64_t frame) {
    if (!paused_) return;
    paused_ = false;
    heldFrame = frame;
}

void TweenRecord::restart(std::uint64_t frame) {
    if (dead_) return;
    totalMicros_ = 0;
    finished_ = false;
    paused_ = false;
    heldFrame = frame;
    // Holds its start value through the delay, if it has one.
    if (started_) writeAt(0);
}

void TweenRecord::runCallback() {
    if (!onComplete) return;
    // A copy: the callback may set a new one, or end the last handle to this tween.
    const std::function<void()> callback = onComplete;
    callback();
}

}  // namespace ot
