#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// Pointer down and up on a UI element, for buttons that act while held. A trigger switched off,
// deactivated or destroyed while held sends its pointer up, so whatever acts while it is held
// always hears the end of the hold.
class EventTrigger : public Component {
    OT_CLASS(EventTrigger, Component)

public:
    WiredEvent pointerDown;
    WiredEvent pointerUp;

    bool canPress() const;
    bool press();
    bool release();
    bool held() const { return held_; }

protected:
    void onDisable() override;

private:
    bool held_ = false;
};

}  // namespace ot
