#pragma once

#include <functional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/modal/ModalWindow.h"

// A window with a text field whose text is handed to a callback, at most once per window.
class InputModalWindow : public ModalWindow<InputModalWindow> {
    OT_CLASS(InputModalWindow, ModalWindow<InputModalWindow>)

public:
    static void registerMethods(ot::ClassInfo& cls);

    using InputDone = std::function<void(const std::string&)>;

    // Set in the template: the field, the label shown while it is empty, and the OK button (wired to
    // UI_InputFieldOKButton).
    ot::Ref<ot::InputField> inputField;
    ot::Ref<ot::Text> placeholderText;
    ot::Ref<ot::Button> okButton;

    InputModalWindow* SetInputField(InputDone onDone, const std::string& initialText = "",
                                    const std::string& placeholder = "Type here");
    void UI_InputFieldOKButton();

    std::string InputText() const;
    std::string Placeholder() const { return labelText(placeholderText); }

protected:
    // Focuses the field; the OK button of the template takes the place of the default one.
    void OnBeforeShow() override;
    void update() override;
    void awake() override;

private:
    void SubmitInput();
    bool returnSubmits() const;
    void showPlaceholderWhileEmpty();

    InputDone onInputFieldDone;
};
