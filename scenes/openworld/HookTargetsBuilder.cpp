/*
 * Places a grappling target at each point of a small table and connects its button event to the
 * HUD controls. Without the controls a warning is logged and the points are still created, only
 * with no button behind them.
 */
#include "scenes/openworld/HookTargetsBuilder.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/ability/GrapplingHookTarget.h"

namespace {

struct HookPoint {
    const char* name;
    ot::Vector3 at;
};

// A rooftop ahead of the spawn, and a water tower across the town.
constexpr HookPoint kHookPoints[] = {
    {"HookPointRooftop", {30.0f, 5.0f, -4.0f}},
    {"HookPointWaterTower", {-40.0f, 12.0f, 25.0f}},
};

}  // namespace

void buildHookTargets(ot::Engine& engine) {
    auto* controls = engine.findObjectOfType<UIManager>();
    if (!controls) ot::Log::warning("HookTargetsBuilder: no UIManager; the hook points show no button");
    ot::GameObject& root = engine.createObject("HookPoints");
    for (const HookPoint& point : kHookPoints) {
        ot::GameObject& object = engine.createObject(point.name, &root);
        object.transform().setPosition(point.at);
        auto& target = object.addComponent<ot::GrapplingHookTarget>();
        if (!controls) continue;
        // No argument is bound, so what the controls receive is whatever the target's event
        // carries.
        target.onHookButton.wire(*controls, "showHideHookButton");
    }
}
