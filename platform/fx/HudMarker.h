#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

// A marker drawn on the HUD over a world object (a task giver, a waypoint, a pickup), with an
// on-screen indicator that points the way while the object is off screen. The game shows and hides
// the marker by switching the component (or its object) on and off; `setShowIndicator` decides
// whether the indicator is drawn with it.
class HudMarker : public Component, public Inspectable {
    OT_CLASS(HudMarker, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // What the marker reads; the object's name when empty.
    std::string label;

    void show() { setEnabled(true); }
    void hide() { setEnabled(false); }
    bool visible() const { return isActiveAndEnabled(); }

    void setShowIndicator(bool value) { showIndicator_ = value; }
    bool showIndicator() const { return showIndicator_; }

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    bool showIndicator_ = true;
};

}  // namespace ot
