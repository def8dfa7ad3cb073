/*
 * Keeps one on/off state, off at first. setIsOn does not consult interactable, so code can flip a
 * switch that is not interactable.
 */
#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// An on/off switch.
class Toggle : public Component {
    OT_CLASS(Toggle, Component)

public:
    static void registerMethods(ClassInfo& cls);

    WiredEvent onValueChanged;  // bool argument
    bool interactable = true;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value);

private:
    bool isOn_ = false;
};

}  // namespace ot
