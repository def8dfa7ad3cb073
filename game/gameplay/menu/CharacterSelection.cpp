/*
 * Shows one character at a time and keeps the title, price and buttons in step with its ownership.
 * Paging changes currentPlayerIndex and then calls showPlayer, which redraws everything from the
 * stored unlock flags. A purchase takes cash through MainMenuController, writes the flag and
 * redraws; entering the town stores the index and hands over to the menu's playGame. The length of
 * charactersPrefab sets the valid range, while names and prices may be shorter and are checked
 * separately.
 */
#include "game/gameplay/menu/CharacterSelection.h"

#include <fmt/format.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/gameplay/menu/MainMenuController.h"

namespace {

constexpr const char* kSelectedPlayer = "SelectedPlayer";
constexpr const char* kCash = "Cash";

// The achievement for buying characters 1 to 3; none for the others.
const char* purchaseAchievement(int index) {
    switch (index) {
        case 1:
            return "id6";
        case 2:
            return "id7";
        case 3:
            return "id8";
        default:
            return nullptr;
    }
}

}  // namespace

void CharacterSelection::registerMethods(ot::ClassInfo& cls) {
    cls.method("showPlayer", &CharacterSelection::showPlayer);
    cls.method("next", &CharacterSelection::next);
    cls.method("previous", &CharacterSelection::previous);
    cls.method("unlockCharacter", &CharacterSelection::unlockCharacter);
    cls.method("selectCharacterAndPlayGame", &CharacterSelection::selectCharacterAndPlayGame);
    cls.method("chooseSelectedCharacter", &CharacterSelection::chooseSelectedCharacter);
    cls.method("startSetting", &CharacterSelection::startSetting);
}

void CharacterSelection::start() {
    ot::PreferenceStore& prefs = engine().prefs();
    // Written before ownership is read, so character 0 counts as owned on a first run too.
    prefs.setInt(unlockKey(0), 1);
    currentPlayerIndex = prefs.getInt(kSelectedPlayer, 0);
    // With 4 characters a stored 4 or -1 falls back to 0. Only the index in memory changes here;
    // the stored one is replaced when a character is selected for play.
    if (currentPlayerIndex < 0 || currentPlayerIndex >= characterCount()) {
        ot::Log::warning(*this, fmt::format("stored SelectedPlayer {} is not one of the {} characters; using 0",
                                            currentPlayerIndex, characterCount()));
        currentPlayerIndex = 0;
    }
    invoke("startSetting", kStartSettingSeconds);
}

// Exactly 1 means owned; a missing key reads 0 and any other value also counts as locked.
bool CharacterSelection::owned(int index) const { return engine().prefs().getInt(unlockKey(index), 0) == 1; }

// A bad index returns before anything is switched, so the current display stays. A missing name or
// price is only logged, and the rest of the display is still updated.
void CharacterSelection::showPlayer(int pNo) {
    if (pNo < 0 || pNo >= characterCount()) {
        ot::Log::error(*this, fmt::format("no character {} among {}", pNo, characterCount()));
        return;
    }
    // Hides all previews rather than the last one shown, so no record of the previous character is
    // needed.
    for (const ot::Ref<ot::GameObject>& preview : charactersPrefab) setActiveIfSet(preview, false);
    const auto index = static_cast<std::size_t>(pNo);
    if (index >= characterNames.size()) {
        ot::Log::warning(*this, fmt::format("character {} has no name", pNo));
    } else if (ot::Text* title = characterTitleNameText.get()) {
        title->setText(characterNames[index]);
    }
    setActiveIfSet(charactersPrefab[index], true);

    // Every caller shows the character on display, so ownership is read for that one.
    const bool isOwned = owned(currentPlayerIndex);
    setActiveIfSet(LockedObject, !isOwned);
    setActiveIfSet(SelectPlayerButton, isOwned);
    setActiveIfSet(UnLockedButton, !isOwned);
    if (!isOwned) {
        if (index >= charactersPrices.size()) {
            ot::Log::warning(*this, fmt::format("character {} has no price", pNo));
        } else if (ot::Text* price = unlockButtonPriceText.get()) {
            price->setText(fmt::format("Unlock at {}$", charactersPrices[index]));
        }
    }
    onCharacterChanged.invoke();
}

void CharacterSelection::next() {
    // Compares the next index with the count: with 4 characters, index 3 gives 4 < 4, and the last
    // one stays on display without a redraw.
    if (currentPlayerIndex + 1 < characterCount()) {
        ++currentPlayerIndex;
        showPlayer(currentPlayerIndex);
    }
}

void CharacterSelection::previous() {
    if (currentPlayerIndex - 1 >= 0) {
        --currentPlayerIndex;
        showPlayer(currentPlayerIndex);
    }
}

// The menu, the price and the balance are checked before anything changes, so a refused purchase
// costs nothing. The index stored for play is left alone; buying does not select.
void CharacterSelection::unlockCharacter() {
    MainMenuController* menu = MainMenuController::instance.get();
    if (!menu) {
        ot::Log::error(*this, "no MainMenuController; the character is not bought");
        return;
    }
    if (currentPlayerIndex < 0 || static_cast<std::size_t>(currentPlayerIndex) >= charactersPrices.size()) {
        ot::Log::error(*this, fmt::format("character {} has no price; it cannot be bought", currentPlayerIndex));
        return;
    }
    const int price = charactersPrices[static_cast<std::size_t>(currentPlayerIndex)];
    // A balance equal to the price is enough: 500 in cash buys a character at 500 and leaves 0.
    if (engine().prefs().getInt(kCash, 0) < price) {
        menu->ShowToastMessage("First earn some cash by playing game.", "Low Balance!");
        return;
    }
    if (const char* id = purchaseAchievement(currentPlayerIndex)) menu->unlockAchievement(id);
    // Spending is adding a negative amount. The lowest int has no positive counterpart, so
    // negating it would overflow; the highest int stands in for it.
    menu->addCash(price == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -price);
    menu->ShowToastMessage("Character successfully unlocked.", "Unlocked!");
    // Must be stored before the redraw, since showPlayer reads ownership back from the store to
    // switch the lock and buttons.
    engine().prefs().setInt(unlockKey(currentPlayerIndex), 1);
    showPlayer(currentPlayerIndex);
}

void CharacterSelection::selectCharacterAndPlayGame() {
    MainMenuController* menu = MainMenuController::instance.get();
    if (!menu) {
        ot::Log::error(*this, "no MainMenuController; the town is not entered");
        return;
    }
    // Tested before the write, so a second press during loading cannot change the stored
    // character.
    if (menu->sceneChangeUnderway()) {
        ot::Log::info(*this, "selectCharacterAndPlayGame ignored; the town is already being loaded");
        return;
    }
    engine().prefs().setInt(kSelectedPlayer, currentPlayerIndex);
    menu->playGame();
}

void CharacterSelection::chooseSelectedCharacter() { showPlayer(currentPlayerIndex); }

// The menu's start raises the loading event; this raises the matching hide event once the delay
// has passed.
void CharacterSelection::startSetting() {
    MainMenuController* menu = MainMenuController::instance.get();
    GameEvent* hide = menu ? menu->hideLoadingEvent.get() : nullptr;
    if (!hide) {
        ot::Log::warning(*this, "no menu hideLoadingEvent; the loading screen stays");
        return;
    }
    hide->Raise();
}

// An index outside the list adds no line. A missing name prints as "?", so character 2 at 500
// reads "character 2 ?: locked, 500$".
void CharacterSelection::describeScreen(std::vector<std::string>& lines) const {
    if (currentPlayerIndex < 0 || currentPlayerIndex >= characterCount()) return;
    const auto index = static_cast<std::size_t>(currentPlayerIndex);
    const std::string name = index < characterNames.size() ? characterNames[index] : "?";
    if (owned(currentPlayerIndex)) {
        lines.push_back(fmt::format("character {} {}: owned, play", currentPlayerIndex, name));
    } else if (index < charactersPrices.size()) {
        lines.push_back(fmt::format("character {} {}: locked, {}$", currentPlayerIndex, name, charactersPrices[index]));
    } else {
        lines.push_back(fmt::format("character {} {}: locked, no price", currentPlayerIndex, name));
    }
}
