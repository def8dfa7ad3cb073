#pragma once

namespace ot {
class Engine;
}

// The open world's HUD: the cash label, the frame-rate read-out, the message feed (chat log and
// banner line), the on-screen controls with their state, and the effect players by role.
void buildHud(ot::Engine& engine);
