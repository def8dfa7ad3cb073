/*
 * Passes both typed text and outside writes through setText, which trims to the character limit
 * and raises onValueChanged only on a real change. Focus decides whether type is accepted;
 * activating a field clears the focus of the others, while submitting or disabling drops it.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"

namespace ot {

namespace {
// The first `limit` characters of UTF-8 text; a character is never cut in two.
std::string firstCharacters(std::string text, int limit) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (!startsCharacter) continue;
        // With limit 2, "né!" (4 bytes) is cut at index 3, where the third character starts, so
        // both bytes of "é" stay.
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}
}  // namespace

void InputField::registerMethods(ClassInfo& cls) {
    cls.method("setText", &InputField::setText);
    cls.method("activateInputField", &InputField::activateInputField);
}

void InputField::setText(std::string value) {
    if (characterLimit > 0) value = firstCharacters(std::move(value), characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    onValueChanged.invoke(text_);
}

void InputField::activateInputField() {
    if (!interactable || !isActiveAndEnabled()) return;
    // One field has the keyboard at a time.
    for (InputField* other : engine().findObjectsOfType<InputField>()) other->focused_ = false;
    focused_ = true;
}

void InputField::deactivateInputField() { focused_ = false; }

bool InputField::type(const std::string& characters) {
    if (!focused_ || !interactable || !isActiveAndEnabled()) return false;
    setText(text_ + characters);
    return true;
}

void InputField::onDisable() { focused_ = false; }

void InputField::submit() {
    // Dropped before the event, so a handler that activates the field again keeps its focus.
    focused_ = false;
    onEndEdit.invoke(text_);
}

}  // namespace ot
