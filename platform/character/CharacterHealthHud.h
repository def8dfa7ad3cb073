#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {

class CharacterController;
class Slider;
class Text;

// A health readout for one character (the rider's HUD, a fighter's bar): after each frame it
// copies the target's health into its slider (0 to 1 of the maximum) and its text ("80/100"),
// either of which may be missing, and the screen prints it as "LABEL health 80/100". While it has
// no target, the newest active object tagged `targetTag` that carries a controller becomes it (a
// player made after the scene); without either it shows nothing and logs that once.
class CharacterHealthHud : public Component, public Inspectable {
    OT_CLASS(CharacterHealthHud, Component)

public:
    Ref<CharacterController> target;
    std::string targetTag;
    Ref<Slider> slider;
    Ref<Text> text;
    // Names the readout on screen; the target object's name when empty.
    std::string label;

    // The readout as it would show now: "80/100", or empty without a target.
    std::string readout() const;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void lateUpdate() override;

private:
    bool reported_ = false;
    float shownHealth_ = 0.0f;
    float shownMax_ = 0.0f;
    std::string shownText_;
};

}  // namespace ot
