#pragma once

namespace ot {
class Engine;
}

// The modal window example screen, build index 2. Nothing in the game loads it; `--scene 2` opens it.
constexpr int kModalExampleSceneIndex = 2;

void registerModalExampleScene(ot::Engine& engine);
void buildModalExampleScene(ot::Engine& engine);
