/*
 * Guards a button's click: canClick checks the button's own switches and the CanvasGroups around
 * it, and click raises onClick only when that check passes, returning false without an event
 * otherwise.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ot {

void Button::registerMethods(ClassInfo& cls) {
    cls.method("click", &Button::click);
    cls.method("setInteractable", &Button::setInteractable);
}

bool Button::canClick() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

bool Button::click() {
    if (!canClick()) return false;
    onClick.invoke();
    return true;
}

std::string Button::label() const {
    const Text* text = gameObject().getComponentInChildren<Text>();
    return text ? text->text() : std::string();
}

}  // namespace ot
