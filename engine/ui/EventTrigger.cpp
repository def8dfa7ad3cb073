#include "engine/ui/EventTrigger.h"

#include "engine/ui/CanvasGroup.h"

namespace ot {

void EventTrigger::registerMethods(ClassInfo&) {}

bool EventTrigger::canPress() const { return isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject()); }

bool EventTrigger::press() {
    if (!canPress()) return false;
    pointerDown.invoke();
    return true;
}

bool EventTrigger::release() {
    // A release always gets through, so a held control is never left pressed.
    pointerUp.invoke();
    return true;
}

}  // namespace ot
