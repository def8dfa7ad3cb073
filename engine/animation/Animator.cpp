/*
 * Runs layered state machines: it advances each layer, fires the animation events it crossed,
 * takes transitions whose conditions hold and tells state behaviours about enters, exits and
 * updates. State changes do not call behaviours directly. switchTo() and completeFade() queue the
 * calls in pending_, and deliverPending() sends them in order at fixed points of the step. This
 * lets a behaviour or event method switch states while a layer is being stepped. Wrong names and
 * layer indices are logged once per key instead of every frame.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

namespace {
// Behaviours that switch states from their enter or exit could call each other for ever; past
// this many calls in one delivery the rest wait for the next frame.
constexpr int kMaxCallsPerDelivery = 256;
}  // namespace

void Animator::registerMethods(ClassInfo& cls) {
    // The cast picks the overload that takes just a state name, as a named call passes a single
    // argument.
    cls.method("play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
    cls.method("setTrigger", &Animator::setTrigger);
    cls.method("resetTrigger", &Animator::resetTrigger);
}

Animator::Animator() {
    // Layer 0 exists from construction, so states can be added without calling addLayer() first.
    layers_.push_back(std::make_unique<AnimatorLayer>("Base"));
    // The callback captures this, so it is valid only while the animator stays at the same
    // address.
    parameters_.setComplaint([this](const std::string& name, const char* problem) {
        const std::string text = std::string(problem) == "no such parameter"
                                     ? "no parameter \"" + name + "\""
                                     : "parameter \"" + name + "\" is of kind " + problem;
        // The key holds just the parameter name: once a missing parameter is logged, a later
        // wrong-kind complaint about the same name stays silent.
        reportOnce("parameter:" + name, who() + text);
    });
}

std::string Animator::who() const { return "Animator on " + name() + ": "; }

void Animator::reportOnce(const std::string& key, const std::string& text) const {
    if (reported_.insert(key).second) Log::warning(text);
}

// ---- parameters -----------------------------------------------------------------------------

void Animator::addParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    parameters_.add(name, type, defaultValue);
}
void Animator::addFloat(const std::string& name, float defaultValue) {
    addParameter(name, AnimatorParameterType::Float, defaultValue);
}
void Animator::addInteger(const std::string& name, int defaultValue) {
    // Parameters of every type take their default as a float, so whole numbers beyond 16,777,216
    // may be rounded.
    addParameter(name, AnimatorParameterType::Int, static_cast<float>(defaultValue));
}
void Animator::addBool(const std::string& name, bool defaultValue) {
    addParameter(name, AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
void Animator::addTrigger(const std::string& name) { addParameter(name, AnimatorParameterType::Trigger); }

// ---- layers and states ----------------------------------------------------------------------

int Animator::addLayer(std::string name) {
    layers_.push_back(std::make_unique<AnimatorLayer>(std::move(name)));
    return layerCount() - 1;
}

int Animator::getLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layers_[static_cast<std::size_t>(i)]->name() == name) return i;
    }
    return -1;
}

// Out-of-range indices are reported here, so callers only need to handle null.
AnimatorLayer* Animator::layerAt(int index) const {
    if (index >= 0 && index < layerCount()) return layers_[static_cast<std::size_t>(index)].get();
    reportOnce("layer:" + std::to_string(index), who() + "no layer " + std::to_string(index));
    return nullptr;
}

int Animator::findStateOrReport(const AnimatorLayer& layer, int layerIndex, std::string_view name) const {
    const int index = layer.findState(name);
    if (index < 0) {
        const std::string layerText = std::to_string(layerIndex);
        reportOnce("state:" + layerText + ":" + std::string(name),
                   who() + "no state \"" + std::string(name) + "\" in layer " + layerText);
    }
    return index;
}

bool Animator::addState(AnimatorState state, int layer) {
    AnimatorLayer* l = layerAt(layer);
    if (!l) return false;
    // Copied first because the state is moved away before the warning needs its name.
    const std::string stateName = state.name;
    if (l->addState(std::move(state)) < 0) {
        Log::warning(who() + "state \"" + stateName + "\" already exists in layer " + std::to_string(layer));
        return false;
    }
    return true;
}

bool Animator::hasState(std::string_view name, int layer) const {
    // Checks the range itself instead of using layerAt(), so asking about a missing layer or state
    // logs nothing.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)]->findState(name) >= 0;
}

void Animator::setDefaultState(const std::string& name, int layer) {
    AnimatorLayer* l = layerAt(layer);
    if (!l) return;
    const int index = findStateOrReport(*l, layer, name);
    if (index < 0) return;
    // The default is read only while a layer has no current state, so setting it later would have
    // no effect.
    if (l->current() >= 0) {
        Log::warning(who() + "default state of layer " + std::to_string(layer) + " set after it started");
        return;
    }
    l->setDefaultState(index);
}

void Animator::addTransition(AnimatorTransition transition, int layer) {
    if (AnimatorLayer* l = layerAt(layer)) l->addTransition(std::move(transition));
}

StateMachineBehaviour* Animator::addBehaviour(const std::string& state,
                                              std::unique_ptr<StateMachineBehaviour> behaviour, int layer) {
    AnimatorLayer* l = layerAt(layer);
    if (!l || !behaviour) return nullptr;
    const int index = findStateOrReport(*l, layer, state);
    if (index < 0) return nullptr;
    l->behaviours(index).push_back(std::move(behaviour));
    // The layer keeps ownership; the returned pointer is for access only.
    return l->behaviours(index).back().get();
}

// ---- playback -------------------------------------------------------------------------------

void Animator::play(const std::string& stateName, int layer, float normalizedTime) {
    AnimatorLayer* l = layerAt(layer);
    if (!l) return;
    const int index = findStateOrReport(*l, layer, stateName);
    if (index < 0) return;
    switchTo(layer, index, normalizedTime);
}

void Animator::crossFade(const std::string& stateName, float durationSeconds, int layer) {
    AnimatorLayer* l = layerAt(layer);
    if (!l) return;
    const int index = findStateOrReport(*l, layer, stateName);
    if (index < 0) return;
    // Already fading to this state, so repeated calls, for example one per frame, do not restart
    // the fade.
    if (l->next() == index) return;
    // Without a duration or a current state there is nothing to blend, so the layer jumps straight
    // to the target.
    if (durationSeconds <= 0.0f || l->current() < 0) {
        switchTo(layer, index, 0.0f);
        return;
    }
    l->beginTransition(index, durationSeconds);
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l ? l->currentInfo() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::getNextStateInfo(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l ? l->nextInfo() : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l && l->inTransition();
}

void Animator::switchTo(int layerIndex, int state, float normalizedTime) {
    AnimatorLayer& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    // The exit info must be taken before jumpTo(), after which currentInfo() describes the new
    // state. A layer that has not started has no state to exit.
    if (layer.current() >= 0) pending_.push_back({Call::Exit, layerIndex, layer.current(), layer.currentInfo()});
    layer.jumpTo(state, normalizedTime);
    pending_.push_back({Call::Enter, layerIndex, state, layer.currentInfo()});
}

// During a fade the old state remains current, so its exit and the new state's enter are both
// queued when the fade ends, not when it begins. As in switchTo(), the exit info is read before
// the layer moves on.
void Animator::completeFade(int layerIndex) {
    AnimatorLayer& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    pending_.push_back({Call::Exit, layerIndex, layer.current(), layer.currentInfo()});
    layer.finishTransition();
    pending_.push_back({Call::Enter, layerIndex, layer.current(), layer.currentInfo()});
}

// ---- the frame step -------------------------------------------------------------------------

void Animator::update() {
    const Clock& clock = engine().clock();
    const float dt = updateMode == AnimatorUpdateMode::RealTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    step(dt * speed);
}

void Animator::step(float seconds) {
    // Sends calls queued since the last step, such as those from play(), and any left over when
    // the delivery limit was reached. The loop below stops once the animator is marked.
    deliverPending();
    for (int i = 0; i < layerCount() && !marked(); ++i) stepLayer(i, seconds);
}

void Animator::stepLayer(int layerIndex, float seconds) {
    AnimatorLayer& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    if (layer.current() < 0) {
        if (layer.defaultState() < 0) return;
        // The first step enters the default state and delivers that enter before time advances, so
        // behaviours see onStateEnter before any event or update.
        switchTo(layerIndex, layer.defaultState(), 0.0f);
        deliverPending();
    }
    // The kept list is borrowed for this step, so an event that steps the animator again gets a
    // list of its own; once grown, no frame allocates.
    std::vector<AnimatorLayer::CrossedEvent> crossed;
    crossed.swap(crossed_);
    crossed.clear();
    layer.advance(seconds, crossed);
    // Events run before transitions are checked, so a trigger set by an event method can cause a
    // transition in this same step.
    fireEvents(crossed);
    crossed.swap(crossed_);
    // A layer still fading ignores its parameter transitions, and one that has just finished its
    // fade waits until the next step to check them.
    if (layer.transitionDone()) {
        completeFade(layerIndex);
    } else if (!layer.inTransition()) {
        takeParameterTransition(layerIndex);
    }
    // Exits and enters go out before the updates, so a newly entered state gets its enter first.
    // The second delivery handles switches made by the updates themselves.
    deliverPending();
    sendUpdates(layerIndex);
    deliverPending();
}

// An any-state transition into the current state is refused, as it would otherwise restart that
// state while its conditions hold. A transition with neither conditions nor an exit time is never
// taken. With both, both must be met: for an exit time of 0.9, a current time of 0.85 fails
// whatever the parameters say.
bool Animator::transitionApplies(const AnimatorLayer& layer, const AnimatorTransition& t, int target,
                                 bool anyState) const {
    if (target < 0) return false;
    if (anyState && target == layer.current()) return false;
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && layer.currentTime() < t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return parameters_.holds(c); });
}

void Animator::takeParameterTransition(int layerIndex) {
    AnimatorLayer& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    const std::string& currentName = layer.state(layer.current()).name;
    // Transitions from any state take precedence over those of the current state.
    for (const bool anyState : {true, false}) {
        for (const AnimatorTransition& t : layer.transitions()) {
            // An empty from marks an any-state transition. The first pass considers only those,
            // the second only the ones leaving the current state; within a pass, the first that
            // applies wins.
            if (t.from.empty() != anyState || (!anyState && t.from != currentName)) continue;
            // Looked up before the conditions are tested, so a misspelt target is reported even if
            // the transition would not be taken.
            const int target = findStateOrReport(layer, layerIndex, t.to);
            if (!transitionApplies(layer, t, target, anyState)) continue;
            // Only the transition actually taken uses up its triggers; those of rejected ones stay
            // set.
            parameters_.consumeTriggers(t);
            if (t.duration > 0.0f) {
                layer.beginTransition(target, t.duration);
            } else {
                switchTo(layerIndex, target, 0.0f);
            }
            return;
        }
    }
}

void Animator::deliverPending() {
    for (int delivered = 0; hasPending() && !marked(); ++delivered) {
        if (delivered == kMaxCallsPerDelivery) {
            reportOnce("loop", who() + "state behaviours keep switching states; the rest waits a frame");
            return;
        }
        // Moved out of the queue before any behaviour runs, because a behaviour that switches
        // states appends to pending_ and may reallocate it.
        const PendingCall call = std::move(pending_[pendingHead_++]);
        // Reading by index avoids shifting the queue on each call; once drained, it is emptied and
        // the index starts again at 0.
        if (!hasPending()) {
            pending_.clear();
            pendingHead_ = 0;
        }
        auto& behaviours = layers_[static_cast<std::size_t>(call.layer)]->behaviours(call.state);
        // Indexing with a fresh size() lets a behaviour add another to the same state during the
        // call; the new one is called too.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            if (call.call == Call::Enter) {
                behaviours[i]->onStateEnter(*this, call.info, call.layer);
            } else {
                behaviours[i]->onStateExit(*this, call.info, call.layer);
            }
        }
    }
}

void Animator::sendUpdates(int layerIndex) {
    AnimatorLayer& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    const int state = layer.current();
    if (state < 0) return;
    auto& behaviours = layer.behaviours(state);
    // The hasPending() check also catches a behaviour that restarts its own state: current() is
    // then unchanged, but an exit and an enter are waiting.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        // A behaviour may switch the state; the rest of the old state's behaviours then sit out.
        if (layer.current() != state || hasPending() || marked()) return;
        behaviours[i]->onStateUpdate(*this, layer.currentInfo(), layerIndex);
    }
}

void Animator::fireEvents(const std::vector<AnimatorLayer::CrossedEvent>& events) {
    // Borrows the kept buffer as stepLayer() does, so a nested call cannot overwrite the list
    // being walked.
    std::vector<Ref<Component>> receivers;
    receivers.swap(receivers_);
    for (const AnimatorLayer::CrossedEvent& crossed : events) {
        const AnimationEvent& event = *crossed.event;
        receivers.clear();
        // The components are copied into references for each event because a called method may add
        // or remove some. Those gone or marked by their turn are skipped.
        for (const auto& c : gameObject().components()) receivers.emplace_back(c.get());
        bool received = false;
        for (const Ref<Component>& ref : receivers) {
            Component* c = ref.get();
            if (!c || c->marked()) continue;
            const MethodInfo* method = c->classInfo().find(event.method);
            if (!method) continue;
            // Finding the method is enough to count as received, whatever the call does.
            received = true;
            method->call(*c, &event.argument);
        }
        if (!received) {
            reportOnce("event:" + event.method,
                       "Animation event \"" + event.method + "\" on " + name() + " has no receiver");
        }
    }
    receivers.swap(receivers_);
}

}  // namespace ot
