#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace ot {

// One layer of an animator: its states with their behaviours, its transitions, and where it is.
// The layer only keeps time; the animator decides when to switch and delivers the calls.
class AnimatorLayer {
public:
    // Points into the state's own data, which is never changed or freed once added, so a steady
    // frame copies no event.
    struct CrossedEvent {
        const AnimationEvent* event;
    };

    explicit AnimatorLayer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The first state added is the default one. Returns -1 when the name is taken.
    int addState(AnimatorState state);
    int findState(std::string_view stateName) const;
    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]->definition; }
    std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours(int index) {
        return states_[static_cast<std::size_t>(index)]->behaviours;
    }
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours(int index) const {
        return states_[static_cast<std::size_t>(index)]->behaviours;
    }
    void setDefaultState(int index) { default_ = index; }
    int defaultState() const { return default_; }
    void addTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

    // -1 until the layer enters its first state.
    int current() const { return current_; }
    int next() const { return next_; }
    bool inTransition() const { return next_ >= 0; }
    float currentTime() const { return currentHead_.time; }
    // Before the first state is entered this reports the default state at its start.
    AnimatorStateInfo currentInfo() const;
    AnimatorStateInfo nextInfo() const;

    // Makes `index` current at once, dropping any fade under way.
    void jumpTo(int index, float normalizedTime);
    void beginTransition(int index, float durationSeconds);
    bool transitionDone() const { return next_ >= 0 && fadeElapsed_ >= fadeDuration_; }
    // The state faded to becomes current, keeping the time it has played so far.
    void finishTransition();

    // Moves the current state, and during a fade the state faded to, on by `seconds`, listing the
    // animation events passed, in time order.
    void advance(float seconds, std::vector<CrossedEvent>& crossed);

private:
    struct Entry {
        AnimatorState definition;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Playhead {
        float time = 0.0f;
        bool fresh = false;  // just entered: an event at the entry time still fires
    };

    AnimatorStateInfo info(int index, float time) const;
    void advanceState(int index, Playhead& head, float seconds, std::vector<CrossedEvent>& crossed) const;

    std::string name_;
    std::vector<std::unique_ptr<Entry>> states_;
    std::vector<AnimatorTransition> transitions_;
    int default_ = -1;
    int current_ = -1;
    Playhead currentHead_;
    int next_ = -1;
    Playhead nextHead_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace ot
