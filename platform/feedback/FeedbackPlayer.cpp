/*
 * Tracks a play by its start time instead of counting down: isPlaying compares the clock with that
 * time on demand, so no per-frame update is needed.
 */
#include "platform/feedback/FeedbackPlayer.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

void FeedbackPlayer::registerMethods(ClassInfo& cls) {
    cls.method("play", &FeedbackPlayer::play);
    cls.method("stop", &FeedbackPlayer::stop);
}

std::int64_t FeedbackPlayer::now() const {
    // Start and elapsed time must come from the same clock, so ignoreTimeScale should not change
    // during a play.
    return engine().clock().now(ignoreTimeScale ? TimeBase::Real : TimeBase::Game);
}

void FeedbackPlayer::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("FeedbackPlayer " + name() + " is inactive; not played");
        return;
    }
    ++playCount_;
    started_ = true;
    startedAt_ = now();
    // Invoked last, so a handler that calls stop ends this play.
    onPlay.invoke();
}

void FeedbackPlayer::stop() { started_ = false; }

bool FeedbackPlayer::isPlaying() const {
    if (!started_ || !isActiveAndEnabled()) return false;
    return now() - startedAt_ < Clock::toMicros(duration);
}

void FeedbackPlayer::describeScreen(std::vector<std::string>& lines) const {
    if (isPlaying()) lines.push_back("feedback " + (label.empty() ? name() : label));
}

}  // namespace ot
