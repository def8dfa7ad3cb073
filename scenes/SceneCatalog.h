#pragma once

namespace ot {
class Engine;
}

// Registers every scene of the game under its build index.
void registerScenes(ot::Engine& engine);
