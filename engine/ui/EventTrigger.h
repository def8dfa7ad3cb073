#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// Pointer down and up on a UI element, for buttons that act while held.
class EventTrigger : public Component {
    OT_CLASS(EventTrigger, Component)

public:
    WiredEvent pointerDown;
    WiredEvent pointerUp;

    bool canPress() const;
    bool press();
    bool release();
};

}  // namespace ot
