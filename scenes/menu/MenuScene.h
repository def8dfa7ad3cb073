#pragma once

namespace ot {
class Engine;
}

constexpr int kMenuSceneIndex = 0;

// The main menu, where the game starts: the persistent ad manager with the consent check and the
// analytics start-up beside it, and the way into the town.
void buildMenuScene(ot::Engine& engine);
void registerMenuScene(ot::Engine& engine);
