#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// A text entry field; typing goes to the focused field.
class InputField : public Component {
    OT_CLASS(InputField, Component)

public:
    static void registerMethods(ClassInfo& cls);

    WiredEvent onValueChanged;  // text argument
    WiredEvent onEndEdit;       // text argument
    bool interactable = true;
    int characterLimit = 0;  // in characters (UTF-8 code points); 0: no limit

    const std::string& text() const { return text_; }
    void setText(std::string value);
    bool focused() const { return focused_; }
    // Takes the focus from every other field.
    void activateInputField();
    void deactivateInputField();
    // Typing reaches the field only while it is focused and usable.
    bool type(const std::string& characters);
    void submit();

protected:
    // A hidden or disabled field lets go of the focus.
    void onDisable() override;

private:
    std::string text_;
    bool focused_ = false;
};

}  // namespace ot
