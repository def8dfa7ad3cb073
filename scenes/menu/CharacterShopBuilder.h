#pragma once

#include <string>

namespace ot {
class Engine;
}

class CharacterSelection;
class MainMenuController;

// Shown for a character the shop has no name or price for.
std::string characterShopName(int index);
int characterShopPrice(int index);

// The character shop: one preview per playable character, in the order of the town's characters, with
// their names and prices, the lock marker, paging, the buy and play buttons. Its first character is
// put on display when the menu's loading screen lifts.
CharacterSelection& buildCharacterShop(ot::Engine& engine, MainMenuController& menu);
