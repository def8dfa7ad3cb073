/*
 * Collects a line of text and passes it to the callback stored by SetInputField(). The OK button
 * and the Return key both end in SubmitInput(), which runs the callback and closes the window. The
 * placeholder label follows the field through a change listener added in awake().
 */
#include "game/modal/InputModalWindow.h"

#include <utility>

#include "engine/Input.h"

void InputModalWindow::registerMethods(ot::ClassInfo& cls) {
    cls.method("UI_InputFieldOKButton", &InputModalWindow::UI_InputFieldOKButton);
}

InputModalWindow* InputModalWindow::SetInputField(InputDone onDone, const std::string& initialText,
                                                  const std::string& placeholder) {
    if (ot::InputField* field = inputField.get()) field->setText(initialText);
    if (ot::Text* label = placeholderText.get()) label->setText(placeholder);
    onInputFieldDone = std::move(onDone);
    return Instance.get();
}

void InputModalWindow::OnBeforeShow() {
    if (ot::InputField* field = inputField.get()) field->activateInputField();
}

void InputModalWindow::update() {
    // The base runs first because it handles Escape; a close there marks the window, which
    // returnSubmits() then sees.
    ModalWindow::update();
    if (returnSubmits()) SubmitInput();
}

// A window the back key closed in this same frame was dismissed, not answered.
bool InputModalWindow::returnSubmits() const {
    const ot::InputField* field = inputField.get();
    if (!field || marked()) return false;
    return field->focused() && !field->text().empty() && engine().input().getKeyUp(ot::KeyCode::Return);
}

void InputModalWindow::UI_InputFieldOKButton() { SubmitInput(); }

// The callback is taken out before it runs, so a callback that submits again finds nothing to call.
void InputModalWindow::SubmitInput() {
    InputDone done = std::exchange(onInputFieldDone, nullptr);
    // Without a field the callback still runs and receives an empty string.
    if (done) done(InputText());
    Close();
}

std::string InputModalWindow::InputText() const {
    const ot::InputField* field = inputField.get();
    return field ? field->text() : std::string();
}

void InputModalWindow::awake() {
    ModalWindow::awake();
    ot::InputField* field = inputField.get();
    if (!field) return;
    ot::Ref<InputModalWindow> self(this);
    // Captures a Ref and not a bare this, so a change reported after the window is gone is
    // ignored.
    field->onValueChanged.addListener([self] {
        if (InputModalWindow* window = self.get()) window->showPlaceholderWhileEmpty();
    });
    // Sets the label's first state, before any change has been reported.
    showPlaceholderWhileEmpty();
}

void InputModalWindow::showPlaceholderWhileEmpty() {
    if (ot::Text* placeholder = placeholderText.get()) placeholder->setEnabled(InputText().empty());
}
