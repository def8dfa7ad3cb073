/*
 * Gives a component its owner's transform, engine and name, and forwards delayed calls and
 * routines to the engine. Delayed calls are scheduled, cancelled and queried by this component
 * together with a method name, so no timer state is held here.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineRunner.h"
#include "engine/Scheduler.h"

namespace ot {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool value) { engine().setComponentEnabled(*this, value); }

// The component's own flag is not enough: one left enabled on an inactive object still gives
// false.
bool Component::isActiveAndEnabled() const { return enabled_ && !marked() && gameObject_->activeInHierarchy(); }

// A component counts as destroyed as soon as its object does, even if its own flag is not set.
bool Component::marked() const { return marked_ || (gameObject_ && gameObject_->marked()); }

void Component::invoke(std::string_view method, float seconds) {
    engine().scheduler().schedule(*this, method, seconds, 0.0, TimeBase::Game);
}

void Component::invokeRealtime(std::string_view method, float seconds) {
    engine().scheduler().schedule(*this, method, seconds, 0.0, TimeBase::Real);
}

void Component::invokeRepeating(std::string_view method, float delay, float period) {
    // Negated so that NaN is refused along with 0 and negative periods; invoke and invokeRealtime
    // pass 0.0 for calls that do not repeat.
    if (!(period > 0.0f)) {
        Log::error("Repeating call " + classInfo().name() + "." + std::string(method) +
                   " refused: period must be above 0");
        return;
    }
    engine().scheduler().schedule(*this, method, delay, period, TimeBase::Game);
}

void Component::cancelInvoke(std::string_view method) { engine().scheduler().cancel(*this, method); }
void Component::cancelInvoke() { engine().scheduler().cancelAll(*this); }
bool Component::isInvoking(std::string_view method) const { return engine().scheduler().pending(*this, method); }
bool Component::isInvoking() const { return engine().scheduler().pending(*this); }

RoutineId Component::startRoutine(Routine routine) {
    // A refused start returns 0 in place of a routine's id. An object both destroyed and inactive
    // is logged as destroyed.
    if (marked() || !gameObject_->activeInHierarchy()) {
        Log::warning("Routine not started: " + name() + (marked() ? " is destroyed" : " is inactive"));
        return 0;
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

}  // namespace ot
