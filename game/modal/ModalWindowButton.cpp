/*
 * Runs one modal button: Init wires the click to Click, which runs the button's own action and
 * then notifies the subscribers. Init comes first, since it sets the action and connects the
 * listener.
 */
#include "game/modal/ModalWindowButton.h"

#include <algorithm>

void ModalWindowButton::registerMethods(ot::ClassInfo& cls) { cls.method("Click", &ModalWindowButton::Click); }

ModalWindowButton::SubscriberId ModalWindowButton::SubscribeOnButtonPressed(ButtonPressed callback) {
    // Ids count up from 1 and are not reused, even after Init clears the list, so an old id cannot
    // remove a newer subscriber.
    const SubscriberId id = nextSubscriberId_++;
    OnButtonPressed.emplace_back(id, std::move(callback));
    return id;
}

void ModalWindowButton::UnsubscribeOnButtonPressed(SubscriberId id) {
    std::erase_if(OnButtonPressed, [id](const auto& entry) { return entry.first == id; });
}

void ModalWindowButton::Init(ButtonPressed pressedCallback, const std::string& label,
                             std::function<void()> buttonAction, ModalButtonType type) {
    OnButtonPressed.clear();
    SubscribeOnButtonPressed(std::move(pressedCallback));
    if (ot::Text* shown = text.get()) shown->setText(label);
    action = std::move(buttonAction);
    type_ = type;
    if (ot::Button* target = button.get()) {
        ot::Ref<ModalWindowButton> self(this);
        target->onClick.addListener([self] {
            // The button is looked up at press time, so a press after it is gone does nothing.
            if (ModalWindowButton* pressed = self.get()) pressed->Click();
        });
    }
}

void ModalWindowButton::Click() {
    // The action runs before the subscribers close the window, so it still sees the window open.
    if (action) action();
    // Iterating a copy lets a subscriber subscribe or unsubscribe during the call without
    // invalidating the loop.
    const auto subscribers = OnButtonPressed;
    for (const auto& [id, subscriber] : subscribers) subscriber(*this);
}

std::string ModalWindowButton::Label() const {
    const ot::Text* label = text.get();
    return label ? label->text() : std::string();
}
