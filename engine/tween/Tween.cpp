/*
 * Forwards each handle operation to the tween's record while that is alive. The state lives in the
 * record, so copies of a handle all act on the same tween. Each operation goes through live()
 * first: without a live record, queries give false, 0 or an empty string, and setters change
 * nothing but can still be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/Clock.h"
#include "engine/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace ot {

// The returned pointer shares ownership, so the record outlasts the caller's use of it even if a
// callback drops it elsewhere. A dead record counts as gone although its memory may still be held.
std::shared_ptr<TweenRecord> Tween::live() const {
    std::shared_ptr<TweenRecord> record = record_.lock();
    if (!record || record->dead()) return nullptr;
    return record;
}

bool Tween::isActive() const { return live() != nullptr; }

bool Tween::isPlaying() const {
    const auto record = live();
    return record && record->playing();
}

bool Tween::isComplete() const {
    const auto record = live();
    return record && record->finished();
}

// The length of one loop; the delay and the repeats are not counted.
float Tween::duration() const {
    const auto record = live();
    return record ? static_cast<float>(Clock::toSeconds(record->durationMicros())) : 0.0f;
}

float Tween::elapsed() const {
    const auto record = live();
    return record ? static_cast<float>(Clock::toSeconds(record->elapsedMicros())) : 0.0f;
}

std::string Tween::id() const {
    const auto record = live();
    return record ? record->id : std::string();
}

Tween& Tween::setEase(Ease ease) {
    if (const auto record = live()) record->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Zero, negative and NaN delays all fail the comparison and become 0.
    if (const auto record = live())
        record->delayMicros = seconds > 0.0f ? Clock::durationMicros(seconds, "Tween delay") : 0;
    return *this;
}

Tween& Tween::setUpdate(bool independentOfTimeScale) {
    if (const auto record = live()) record->timeBase = independentOfTimeScale ? TimeBase::Real : TimeBase::Game;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (const auto record = live()) {
        // -5 is stored as -1 (for ever), 0 as 1, and 3 stays 3.
        record->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (const auto record = live()) record->relative = relative;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (const auto record = live()) record->autoKill = autoKill;
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (const auto record = live()) record->id = std::move(id);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (const auto record = live()) record->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (const auto record = live()) record->kill(complete);
}

void Tween::complete() {
    if (const auto record = live()) record->complete();
}

void Tween::pause() {
    if (const auto record = live()) record->pause();
}

void Tween::play() {
    // manager_ is null in a default-made handle, so it may be used only after live() has
    // succeeded.
    if (const auto record = live()) record->play(manager_->currentFrame());
}

void Tween::restart() {
    if (const auto record = live()) record->restart(manager_->currentFrame());
}

}  // namespace ot
