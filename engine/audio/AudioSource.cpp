/*
 * Works out what a source is playing from the real-time clock, with no work per frame. Each voice
 * stores the position it had at the shared moment rebasedAt_, and positionOf adds the time since
 * then, scaled by pitch. Before play, playOneShot, pause and setPitch change the state, they call
 * rebase, which banks the time played and drops voices that have ended. Starts are also recorded
 * in plays_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/NumberGuard.h"
#include "engine/audio/AudioSettings.h"

namespace ot {

void AudioSource::registerMethods(ClassInfo& cls) {
    cls.method("play", &AudioSource::play);
    cls.method("stop", &AudioSource::stop);
    cls.method("pause", &AudioSource::pause);
    cls.method("unPause", &AudioSource::unPause);
    cls.method("setVolume", &AudioSource::setVolume);
    cls.method("setPitch", &AudioSource::setPitch);
    cls.method("setMute", &AudioSource::setMute);
    cls.method("setClip", &AudioSource::setClip);
}

AudioSettings& AudioSource::settings() const { return engine().audio(); }

std::int64_t AudioSource::now() const { return engine().clock().realMicros(); }

void AudioSource::setVolume(float value) {
    if (std::isnan(value)) {
        Log::warning("AudioSource on " + name() + ": volume is not a number; kept");
        return;
    }
    volume_ = Mathf::clamp01(value);
}

void AudioSource::setPitch(float value) {
    if (!std::isfinite(value)) {
        Log::warning("AudioSource on " + name() + ": pitch is not a finite number; kept");
        return;
    }
    // The time played so far counts at the old pitch.
    rebase();
    // The line's text is only made for a cut, so a pitch set every frame allocates nothing.
    if (std::fabs(value) > kMaxPitch) {
        value = NumberGuard::clamp(value, -kMaxPitch, kMaxPitch, pitch_, "AudioSource pitch on " + name());
    }
    pitch_ = value;
}

std::int64_t AudioSource::positionOf(const Voice& voice) const {
    if (paused_) return voice.positionMicros;
    // The size of the pitch counts, not its sign: 3 s at pitch -2 moves the position on by 6 s. At
    // pitch 0 it stands still.
    const double elapsed = static_cast<double>(now() - rebasedAt_) * std::fabs(static_cast<double>(pitch_));
    return voice.positionMicros + static_cast<std::int64_t>(elapsed);
}

// Looping applies to the main voice only. A voice without a known length sounds until it is
// stopped or replaced, and one exactly at its length is over.
bool AudioSource::sounding(const Voice& voice) const {
    if (!voice.oneShot && loop) return true;
    if (!voice.lengthMicros) return true;
    return positionOf(voice) < *voice.lengthMicros;
}

void AudioSource::rebase() {
    if (main_) {
        if (sounding(*main_))
            main_->positionMicros = positionOf(*main_);
        else
            main_.reset();
    }
    std::erase_if(oneShots_, [this](const Voice& v) { return !sounding(v); });
    for (Voice& v : oneShots_) v.positionMicros = positionOf(v);
    // The base must move last, as the positions above are measured from the old one.
    rebasedAt_ = now();
}

bool AudioSource::canStart(const std::string& clipName) const {
    if (clipName.empty()) {
        Log::warning("AudioSource on " + name() + " has no clip to play");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on " + name() + " is disabled and cannot play " + clipName);
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::makeVoice(const std::string& clipName, bool oneShot) const {
    Voice voice;
    voice.clip = clipName;
    voice.oneShot = oneShot;
    if (auto seconds = settings().clips().length(clipName)) voice.lengthMicros = Clock::toMicros(*seconds);
    return voice;
}

void AudioSource::record(const std::string& clipName, float volume, bool oneShot) {
    AudioPlay entry;
    entry.clip = clipName;
    entry.volume = volume;
    // Worked out once at the start: volume 0.8 under a global volume of 0.5 is recorded as 0.4,
    // and later changes do not alter the entry.
    entry.heardVolume = mute ? 0.0f : volume * settings().globalVolume();
    entry.oneShot = oneShot;
    entry.gameTime = engine().clock().time();
    entry.frame = engine().clock().frameCount();
    plays_.push_back(std::move(entry));
    // Only the oldest entry is dropped; playCount_ goes on counting.
    if (plays_.size() > kKeptPlays) plays_.pop_front();
    ++playCount_;
}

void AudioSource::play() {
    if (!canStart(clip)) return;
    // Rebasing before the pause flag is cleared keeps paused time from counting as played.
    // One-shots held by the pause run on from here, while the main voice is replaced.
    rebase();
    paused_ = false;
    main_ = makeVoice(clip, false);
    record(clip, volume_, false);
}

void AudioSource::stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    if (paused_) return;
    // Positions must be stored before the flag is set, because a paused voice reports its stored
    // position.
    rebase();
    paused_ = true;
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // Moving the base alone skips the pause: a voice paused at 1.5 s for 10 s goes on from 1.5 s.
    rebasedAt_ = now();
}

// Does not lift a pause, so a one-shot started while paused waits for unPause. The scale has no
// upper limit.
void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (!canStart(clipName)) return;
    if (std::isnan(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    rebase();
    // Ended voices are already gone after rebase, so at the limit the oldest one still sounding
    // gives way.
    if (oneShots_.size() >= kMaxOneShotVoices) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(makeVoice(clipName, true));
    record(clipName, volume_ * volumeScale, true);
}

bool AudioSource::anySounding() const {
    if (main_ && sounding(*main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return sounding(v); });
}

bool AudioSource::isPlaying() const { return !paused_ && anySounding(); }

bool AudioSource::isPaused() const { return paused_ && anySounding(); }

float AudioSource::time() const {
    if (!main_ || !sounding(*main_)) return 0.0f;
    std::int64_t position = positionOf(*main_);
    // A looping position is stored unwrapped: 5 s into a 2 s clip reads as 1 s.
    if (loop && main_->lengthMicros) position %= *main_->lengthMicros;
    return static_cast<float>(Clock::toSeconds(position));
}

// Counts among the kept entries only, so it can be lower than playCount_.
std::size_t AudioSource::countPlays(const std::string& clipName) const {
    return static_cast<std::size_t>(
        std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clipName; }));
}

void AudioSource::clearPlays() {
    plays_.clear();
    playCount_ = 0;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

// Voices are dropped, not paused, so enabling again plays only through playOnAwake, from a new
// voice.
void AudioSource::onDisable() { stop(); }

}  // namespace ot
