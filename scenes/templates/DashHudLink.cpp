/*
 * Binds a fixed argument to each dash event, so one setter serves both ends.
 */
#include "scenes/templates/DashHudLink.h"

#include "game/gameplay/hud/UIManager.h"
#include "platform/ability/GroundDash.h"

void linkDashToHud(ot::GroundDash& dash, UIManager& controls) {
    dash.onDashStart.wire(controls, "setAirGroundDash", true);
    dash.onDashFinish.wire(controls, "setAirGroundDash", false);
}
