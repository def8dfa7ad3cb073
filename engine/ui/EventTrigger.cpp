#include "engine/ui/EventTrigger.h"

#include "engine/ui/CanvasGroup.h"

namespace ot {

bool EventTrigger::canPress() const { return isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject()); }

bool EventTrigger::press() {
    if (!canPress()) return false;
    held_ = true;
    pointerDown.invoke();
    return true;
}

bool EventTrigger::release() {
    // A release always gets through, so a held control is never left pressed.
    held_ = false;
    pointerUp.invoke();
    return true;
}

void EventTrigger::onDisable() {
    if (held_) release();
}

}  // namespace ot
