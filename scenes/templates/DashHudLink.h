#pragma once

namespace ot {
class GroundDash;
}
class UIManager;

// A character's dash reports to the HUD's dashing flag: on at the dash's start, off at its finish
// (the ram and the dog's near effect read it). Character templates call it with the scene's
// controls.
void linkDashToHud(ot::GroundDash& dash, UIManager& controls);
