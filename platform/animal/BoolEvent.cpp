/*
 * Stores the count and the value before invoking `onRaised`, so hearers already read the new
 * state.
 */
#include "platform/animal/BoolEvent.h"

namespace ot {

void BoolEvent::registerMethods(ClassInfo& cls) { cls.method("raise", &BoolEvent::raise); }

void BoolEvent::raise(bool value) {
    ++timesRaised_;
    lastValue_ = value;
    onRaised.invoke(value);
}

}  // namespace ot
