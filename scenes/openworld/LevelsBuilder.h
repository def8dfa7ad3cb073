#pragma once

namespace ot {
class Engine;
}

class GameController;

// The town's campaign; the menu shows one card per level.
constexpr int kTownLevelCount = 3;

// The campaign and what surrounds it: the levels with their start spots, objectives, enemies and
// results panel, the pause menu with its progress bar, and the town's rewarded offers with the
// listener that brings a grant to the ad scheduler.
void buildLevelRoad(ot::Engine& engine, GameController& hub);
