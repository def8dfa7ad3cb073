#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace ot {

enum class AnimatorUpdateMode {
    GameTime,  // waits while the time scale is 0
    RealTime,  // runs on in a paused game
};

// A state machine of timed states in layers, driven by named parameters.
//
// Layer 0 exists from the start; more are added by index. Each layer has one current state; its
// normalised time moves on in the animator's frame step by frame time x animator speed x state
// speed / state length. `play` switches at once; `crossFade` keeps the current state reported
// (and `isInTransition` true) until the fade's seconds have passed, then the state faded to
// becomes current. State behaviours hear enter and exit in the animator's next frame step, in the
// order the switches happened, and update in every frame step while their state is current.
// Animation events call registered methods by name on the components of the animator's object.
// A name that is not there (parameter, state, layer) is logged once and changes nothing.
// The animator keeps its states while it is disabled or its object inactive; it simply stops.
class Animator : public Component {
    OT_CLASS(Animator, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Animator();

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::GameTime;
    float speed = 1.0f;

    // ---- parameters -------------------------------------------------------------------------
    void addParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);
    void addFloat(const std::string& name, float defaultValue = 0.0f);
    void addInteger(const std::string& name, int defaultValue = 0);
    void addBool(const std::string& name, bool defaultValue = false);
    void addTrigger(const std::string& name);
    bool hasParameter(std::string_view name) const { return parameters_.has(name); }

    float getFloat(const std::string& name) const { return parameters_.getFloat(name); }
    int getInteger(const std::string& name) const { return parameters_.getInteger(name); }
    bool getBool(const std::string& name) const { return parameters_.getBool(name); }
    void setFloat(const std::string& name, float value) { parameters_.setFloat(name, value); }
    void setInteger(const std::string& name, int value) { parameters_.setInteger(name, value); }
    void setBool(const std::string& name, bool value) { parameters_.setBool(name, value); }
    void setTrigger(const std::string& name) { parameters_.setTrigger(name); }
    void resetTrigger(const std::string& name) { parameters_.resetTrigger(name); }

    // ---- layers, states, transitions, behaviours --------------------------------------------
    // Returns the new layer's index.
    int addLayer(std::string name);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int getLayerIndex(std::string_view name) const;
    // The first state of a layer is its default: current from the animator's first frame.
    bool addState(AnimatorState state, int layer = 0);
    bool hasState(std::string_view name, int layer = 0) const;
    // Only before the layer has entered a state.
    void setDefaultState(const std::string& name, int layer = 0);
    void addTransition(AnimatorTransition transition, int layer = 0);
    // Null (and a log line) when the state is unknown.
    StateMachineBehaviour* addBehaviour(const std::string& state, std::unique_ptr<StateMachineBehaviour> behaviour,
                                        int layer = 0);
    template <class T>
    T* addBehaviour(const std::string& state, int layer = 0);
    template <class T>
    T* getBehaviour() const;
    template <class T>
    std::vector<T*> getBehaviours() const;

    // ---- playback ---------------------------------------------------------------------------
    void play(const std::string& stateName) { play(stateName, 0, 0.0f); }
    void play(const std::string& stateName, int layer, float normalizedTime = 0.0f);
    // `durationSeconds` of the animator's time; 0 or less plays at once. Fading again to the state
    // already faded to changes nothing.
    void crossFade(const std::string& stateName, float durationSeconds, int layer = 0);
    AnimatorStateInfo getCurrentStateInfo(int layer) const;
    // The state faded to, or an empty info when there is no fade.
    AnimatorStateInfo getNextStateInfo(int layer) const;
    bool isInTransition(int layer) const;

protected:
    void update() override;

private:
    enum class Call { Enter, Exit };
    struct PendingCall {
        Call call;
        int layer;
        int state;
        AnimatorStateInfo info;
    };

    AnimatorLayer* layerAt(int index) const;
    int findStateOrReport(const AnimatorLayer& layer, int layerIndex, std::string_view name) const;
    void step(float seconds);
    void stepLayer(int layerIndex, float seconds);
    void switchTo(int layerIndex, int state, float normalizedTime);
    void completeFade(int layerIndex);
    void takeParameterTransition(int layerIndex);
    bool transitionApplies(const AnimatorLayer& layer, const AnimatorTransition& t, int target, bool anyState) const;
    void deliverPending();
    void sendUpdates(int layerIndex);
    void fireEvents(const std::vector<AnimatorLayer::CrossedEvent>& events);
    void reportOnce(const std::string& key, const std::string& text) const;
    std::string who() const;

    AnimatorParameters parameters_;
    std::vector<std::unique_ptr<AnimatorLayer>> layers_;
    // Calls not yet delivered are those from `pendingHead_` on; the list is emptied once all are
    // delivered, so it keeps its capacity and a steady frame allocates nothing.
    std::vector<PendingCall> pending_;
    std::size_t pendingHead_ = 0;
    bool hasPending() const { return pendingHead_ < pending_.size(); }
    mutable std::set<std::string, std::less<>> reported_;
    // Kept between steps for their capacity.
    std::vector<AnimatorLayer::CrossedEvent> crossed_;
    std::vector<Ref<Component>> receivers_;
};

template <class T>
T* Animator::addBehaviour(const std::string& state, int layer) {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    return addBehaviour(state, std::move(owned), layer) ? raw : nullptr;
}

template <class T>
T* Animator::getBehaviour() const {
    for (const auto& layer : layers_) {
        for (int s = 0; s < layer->stateCount(); ++s) {
            for (const auto& b : layer->behaviours(s)) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Animator::getBehaviours() const {
    std::vector<T*> out;
    for (const auto& layer : layers_) {
        for (int s = 0; s < layer->stateCount(); ++s) {
            for (const auto& b : layer->behaviours(s)) {
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
            }
        }
    }
    return out;
}

}  // namespace ot
