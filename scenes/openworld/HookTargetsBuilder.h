#pragma once

namespace ot {
class Engine;
}

// The town's grappling-hook points: each shows the HUD's hook button while it is in view and in
// the player's reach, and hides it when it leaves. Built after the HUD, whose controls it binds.
void buildHookTargets(ot::Engine& engine);
