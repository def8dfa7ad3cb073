#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// A tappable button with a wired click.
class Button : public Component {
    OT_CLASS(Button, Component)

public:
    static void registerMethods(ClassInfo& cls);

    WiredEvent onClick;
    bool interactable = true;

    // Only an active, enabled, interactable button (inside interactable groups) takes the click.
    bool canClick() const;
    bool click();
    // The text of the first label below the button, or "".
    std::string label() const;
    void setInteractable(bool value) { interactable = value; }
};

}  // namespace ot
