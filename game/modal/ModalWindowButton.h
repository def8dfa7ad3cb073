#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modal/ModalButtonType.h"

// One button of a modal window, made from a button template.
class ModalWindowButton : public ot::Component {
    OT_CLASS(ModalWindowButton, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    using ButtonPressed = std::function<void(ModalWindowButton&)>;
    using SubscriberId = int;

    // Set in the template.
    ot::Ref<ot::Text> text;
    ot::Ref<ot::Button> button;

    SubscriberId SubscribeOnButtonPressed(ButtonPressed callback);
    void UnsubscribeOnButtonPressed(SubscriberId id);

    // Replaces every subscriber with `pressedCallback`; the type is only the template's look.
    void Init(ButtonPressed pressedCallback, const std::string& label, std::function<void()> buttonAction,
              ModalButtonType type);
    void Click();

    std::string Label() const;
    ModalButtonType Type() const { return type_; }

private:
    std::vector<std::pair<SubscriberId, ButtonPressed>> OnButtonPressed;
    std::function<void()> action;
    SubscriberId nextSubscriberId_ = 1;
    ModalButtonType type_ = ModalButtonType::Normal;
};
