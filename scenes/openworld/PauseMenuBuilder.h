#pragma once

namespace ot {
class Engine;
}

class GameController;

// The pause button and panel: the campaign's progress bar with its label, resume, restart, the menu
// and the achievements screen that came from the menu.
void buildPauseMenu(ot::Engine& engine, GameController& hub);
