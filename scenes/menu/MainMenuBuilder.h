#pragma once

namespace ot {
class Engine;
}

class MainMenuController;

// The menu's own screen around its controller: the loading screen and its listeners, the cash label,
// the quality and sound buttons, the level selector (cards, page indicators, lock icon, next,
// previous, select), the free-cash offer, the progress bar, the quit button and the listener that
// brings a rewarded grant to the controller.
MainMenuController& buildMainMenu(ot::Engine& engine);
