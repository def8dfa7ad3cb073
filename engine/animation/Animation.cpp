/*
 * Tracks which named clip is playing and for how long, plus the clip fading out behind it.
 * Requests to play or cross-fade go through begin(), which sets the state that update() advances
 * by the frame time. Whether a clip has ended is not stored but worked out from its time and
 * length when asked.
 */
#include "engine/animation/Animation.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

void Animation::registerMethods(ClassInfo& cls) {
    cls.method("play", &Animation::play);
    // The cast picks the one-argument overload, which fades over kDefaultFade.
    cls.method("crossFade", static_cast<bool (Animation::*)(const std::string&)>(&Animation::crossFade));
    cls.method("stop", &Animation::stop);
}

void Animation::addClip(std::string name, float length, bool loop) {
    if (findClip(name)) {
        Log::warning("Animation on " + this->name() + ": clip \"" + name + "\" already exists");
        return;
    }
    clips_.push_back({std::move(name), length, loop});
}

const Animation::Clip* Animation::findClip(std::string_view name) const {
    for (const Clip& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool Animation::begin(const std::string& clip, bool fade, float fadeLength) {
    // Recorded before the lookup, so requests for unknown clips are kept too.
    requests_.push_back({clip, fade, fadeLength});
    if (!findClip(clip)) {
        if (reported_.insert(clip).second) Log::warning("Animation on " + name() + ": no clip \"" + clip + "\"");
        return false;
    }
    // A fade needs a positive length and a different clip to fade from. Otherwise this is a hard
    // cut that also ends any earlier fade; asking for the current clip again restarts it from 0.
    if (fade && fadeLength > 0.0f && playing_ && current_ != clip) {
        fadingOut_ = current_;
        fadingOutTime_ = time_;
        fadeLeft_ = fadeLength;
    } else {
        fadingOut_.clear();
        fadeLeft_ = 0.0f;
    }
    current_ = clip;
    time_ = 0.0f;
    playing_ = true;
    return true;
}

bool Animation::play(const std::string& clip) { return begin(clip, false, 0.0f); }

bool Animation::playDefault() {
    if (defaultClip.empty()) return false;
    return play(defaultClip);
}

bool Animation::crossFade(const std::string& clip, float fadeLength) { return begin(clip, true, fadeLength); }

// The current clip's name and time stay readable after a stop.
void Animation::stop() {
    playing_ = false;
    fadingOut_.clear();
    fadeLeft_ = 0.0f;
}

bool Animation::running(const std::string& clip, float time) const {
    const Clip* c = findClip(clip);
    // A clip of length 2 that does not loop is running at 1.9 but not at 2.0; a looping one has no
    // end.
    return c && (c->loop || time < c->length);
}

bool Animation::isPlaying() const { return playing_ && running(current_, time_); }

bool Animation::isPlaying(std::string_view clip) const {
    if (isPlaying() && current_ == clip) return true;
    return fadeLeft_ > 0.0f && fadingOut_ == clip && running(fadingOut_, fadingOutTime_);
}

void Animation::start() {
    // A clip requested before start() is not replaced by the default.
    if (playOnStart && !defaultClip.empty() && !playing_) playDefault();
}

void Animation::update() {
    const float dt = engine().clock().deltaTime();
    if (playing_) time_ += dt;
    if (fadeLeft_ > 0.0f) {
        fadingOutTime_ += dt;
        fadeLeft_ -= dt;
        if (fadeLeft_ <= 0.0f) fadingOut_.clear();
    }
}

}  // namespace ot
