#include "engine/ui/InputField.h"

namespace ot {

void InputField::registerMethods(ClassInfo& cls) {
    cls.method("setText", &InputField::setText);
    cls.method("activateInputField", &InputField::activateInputField);
}

void InputField::setText(std::string value) {
    if (characterLimit > 0 && static_cast<int>(value.size()) > characterLimit) value.resize(characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    onValueChanged.invoke(text_);
}

void InputField::activateInputField() {
    if (interactable && isActiveAndEnabled()) focused_ = true;
}

void InputField::deactivateInputField() { focused_ = false; }

bool InputField::type(const std::string& characters) {
    if (!focused_ || !interactable || !isActiveAndEnabled()) return false;
    setText(text_ + characters);
    return true;
}

void InputField::submit() {
    focused_ = false;
    onEndEdit.invoke(text_);
}

}  // namespace ot
