/*
 * Keeps the time of one animator layer. A current state and, during a fade, a next state each have
 * a playhead in normalised time, and advance moves both and lists the events they pass. Switching
 * is split off: beginTransition only starts the fade, and the fade ends when the owner calls
 * finishTransition or jumpTo. State indices are used unchecked when time advances, so they must
 * come from addState or findState.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {
// A very short looping state under a long frame would pass thousands of loops; the events of
// the first few are plenty.
constexpr int kMaxLoopsPerStep = 64;

bool inWindow(float t, float from, float to, bool inclusiveFrom) {
    return (inclusiveFrom ? t >= from : t > from) && t <= to;
}
}  // namespace

int AnimatorLayer::addState(AnimatorState state) {
    if (findState(state.name) >= 0) return -1;
    // The stable sort keeps events at the same time in the order they were given.
    std::stable_sort(state.events.begin(), state.events.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    // Each entry has its own allocation, so references from state() stay valid when states_ grows.
    auto entry = std::make_unique<Entry>();
    entry->definition = std::move(state);
    states_.push_back(std::move(entry));
    const int index = stateCount() - 1;
    if (default_ < 0) default_ = index;
    return index;
}

int AnimatorLayer::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->definition.name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorStateInfo AnimatorLayer::info(int index, float time) const {
    if (index < 0 || index >= stateCount()) return {};
    const AnimatorState& s = state(index);
    return AnimatorStateInfo{s.name, s.tag, s.length, time, s.loop, s.speed};
}

AnimatorStateInfo AnimatorLayer::currentInfo() const {
    if (current_ < 0) return info(default_, 0.0f);
    return info(current_, currentHead_.time);
}

AnimatorStateInfo AnimatorLayer::nextInfo() const { return info(next_, nextHead_.time); }

void AnimatorLayer::jumpTo(int index, float normalizedTime) {
    current_ = index;
    currentHead_ = Playhead{normalizedTime, true};
    next_ = -1;
    nextHead_ = Playhead{};
    fadeDuration_ = 0.0f;
    fadeElapsed_ = 0.0f;
}

void AnimatorLayer::beginTransition(int index, float durationSeconds) {
    next_ = index;
    nextHead_ = Playhead{0.0f, true};
    fadeDuration_ = durationSeconds;
    fadeElapsed_ = 0.0f;
}

void AnimatorLayer::finishTransition() {
    if (next_ < 0) return;
    current_ = next_;
    // The playhead moves over with its fresh flag, so events already fired during the fade do not
    // fire again.
    currentHead_ = nextHead_;
    next_ = -1;
    nextHead_ = Playhead{};
    fadeDuration_ = 0.0f;
    fadeElapsed_ = 0.0f;
}

void AnimatorLayer::advance(float seconds, std::vector<CrossedEvent>& crossed) {
    if (current_ < 0) return;
    advanceState(current_, currentHead_, seconds, crossed);
    if (next_ < 0) return;
    advanceState(next_, nextHead_, seconds, crossed);
    // Fade time is not scaled by state speed: a 0.25 s fade under 0.1 s steps is done after the
    // third.
    fadeElapsed_ += seconds;
}

void AnimatorLayer::advanceState(int index, Playhead& head, float seconds, std::vector<CrossedEvent>& crossed) const {
    const AnimatorState& s = state(index);
    const float from = head.time;
    float to = from;
    if (s.length > 0.0f) {
        to = from + seconds * s.speed / s.length;
    } else if (!s.loop) {
        to = std::max(from, 1.0f);  // nothing to play: over at once
    }
    // The window is open at its start and closed at its end, so an event on the border of two
    // steps fires once. Only a fresh playhead includes its start.
    const bool inclusive = head.fresh;
    head.time = to;
    head.fresh = false;
    if (to < from || s.events.empty()) return;

    if (!s.loop) {
        for (const AnimationEvent& e : s.events) {
            if (inWindow(e.normalizedTime, from, to, inclusive)) crossed.push_back({&e});
        }
        return;
    }
    const float firstLoop = std::max(0.0f, std::floor(from));
    // The cap limits the events listed, not the time, which has already moved the whole way.
    const float lastLoop = std::min(std::floor(to), firstLoop + kMaxLoopsPerStep);
    for (float loop = firstLoop; loop <= lastLoop; loop += 1.0f) {
        for (const AnimationEvent& e : s.events) {
            // Going from 0.9 to 2.1 with an event at 0.5 tests 0.5, 1.5 and 2.5, and only 1.5
            // fires.
            if (inWindow(loop + e.normalizedTime, from, to, inclusive)) crossed.push_back({&e});
        }
    }
}

}  // namespace ot
