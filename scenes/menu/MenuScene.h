#pragma once

namespace ot {
class Engine;
}

constexpr int kMenuSceneIndex = 0;

// The main menu, where the game starts: the persistent ad manager with the consent check and the
// analytics start-up beside it, the menu with its level selector into the town, the character shop
// and the achievements screen.
void buildMenuScene(ot::Engine& engine);
void registerMenuScene(ot::Engine& engine);
