/*
 * Drives the character shop through its start, paging, purchase and play steps, with a menu
 * controller beside it that holds the loading events. Preferences carry the cash, the owned
 * characters and the selection, so tests write them before building a shop when its start has to
 * read them. makeShop only builds the shop; openShop also runs its first frame and puts the
 * selected character on display. Results are read back as short strings from shown and toastText,
 * and from the preferences, the log and the event counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/menu/CharacterSelection.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "game/modal/ToastModalWindow.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Position ties a name to its preview and its price: "Ninja" is index 2, costs 1000 and is stored
// as owned under SelectedPlayerUnlocked2.
const std::vector<std::string> kNames{"Assassin", "Katana", "Ninja", "Sword", "Extra"};

// The shop of five characters beside the menu controller it works through.
class CharacterSelectionTest : public EngineFixture {
protected:
    // The event references further down are initialised before this body runs, so their addresses
    // are valid here. The menu gets them before any frame passes because its start already raises
    // showLoading.
    CharacterSelectionTest() {
        registerModalWindowTemplates(engine.resources());
        engine.scenes().registerScene(1, "Town", [](Engine& e) { e.createObject("TownMarker"); });
        auto& menu = engine.createObject("MainMenuController").addComponent<MainMenuController>();
        menu.showLoadingEvent = &showLoading;
        menu.hideLoadingEvent = &hideLoading;
    }

    CharacterSelection& makeShop(std::vector<int> prices = {0, 500, 1000, 1500, 2000}) {
        GameObject& obj = engine.createObject("CharacterSelection");
        // The object stays off while its fields are filled and is switched on last, so the shop
        // becomes active with its lists and parts in place.
        obj.setActive(false);
        auto& shop = obj.addComponent<CharacterSelection>();
        for (const std::string& name : kNames) shop.charactersPrefab.push_back(&engine.createObject(name + "Preview"));
        shop.charactersPrices = std::move(prices);
        shop.characterNames = kNames;
        shop.characterTitleNameText = &engine.createObject("Title").addComponent<Text>();
        shop.LockedObject = &engine.createObject("Locked");
        shop.SelectPlayerButton = &engine.createObject("Play");
        shop.UnLockedButton = &engine.createObject("Unlock");
        shop.unlockButtonPriceText = &engine.createObject("Price").addComponent<Text>();
        shop.onCharacterChanged.addListener([this] { ++changes; });
        obj.setActive(true);
        return shop;
    }
    CharacterSelection& openShop(std::vector<int> prices = {0, 500, 1000, 1500, 2000}) {
        CharacterSelection& shop = makeShop(std::move(prices));
        frames(1);
        // The start displays no character by itself, so this call brings up the stored selection
        // before a test pages or buys.
        shop.chooseSelectedCharacter();
        return shop;
    }

    // What the shop shows: the preview on, the title, and the lock, play and buy parts.
    std::string shown(const CharacterSelection& shop) const {
        // One digit per preview, 1 for on. With Katana on display and not owned the result is
        // "01000 Katana locked buy(Unlock at 500$)"; a second 1 would reveal a preview left on.
        std::string previews;
        for (const auto& preview : shop.charactersPrefab) previews += preview->activeSelf() ? "1" : "0";
        std::string out = previews + " " + shop.characterTitleNameText->text();
        if (shop.LockedObject->activeSelf()) out += " locked";
        if (shop.SelectPlayerButton->activeSelf()) out += " play";
        if (shop.UnLockedButton->activeSelf()) out += " buy(" + shop.unlockButtonPriceText->text() + ")";
        return out;
    }
    std::string toastText() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        auto* toast = object ? object->getComponent<ToastModalWindow>() : nullptr;
        return toast ? toast->Header() + " / " + toast->Body() : "none";
    }
    int cash() { return engine.prefs().getInt("Cash"); }

    GameEvent& showLoading = engine.assets().getOrCreate<GameEvent>("showLoadingEvent");
    GameEvent& hideLoading = engine.assets().getOrCreate<GameEvent>("hideLoadingEvent");
    int changes = 0;
};

TEST_F(CharacterSelectionTest, AFreshInstallOwnsTheFirstCharacterOnlyAndTheLoadingScreenLiftsASecondLater) {
    CharacterSelection& shop = makeShop();
    frames(1);
    EXPECT_EQ(engine.prefs().getInt("SelectedPlayerUnlocked0"), 1);
    EXPECT_EQ(shop.currentPlayerIndex, 0);
    EXPECT_EQ(changes, 0) << "the start puts no character on display";
    // The waits bracket the one-second delay: nothing is raised after 0.95 s, and the event has
    // been raised once after 1.05 s.
    seconds(0.95);
    EXPECT_EQ(hideLoading.timesRaised(), 0);
    seconds(0.1);
    EXPECT_EQ(hideLoading.timesRaised(), 1);

    shop.chooseSelectedCharacter();
    EXPECT_EQ(shown(shop), "10000 Assassin play");
    EXPECT_EQ(changes, 1);
    shop.next();
    EXPECT_EQ(shown(shop), "01000 Katana locked buy(Unlock at 500$)");
    EXPECT_EQ(changes, 2);
}

TEST_F(CharacterSelectionTest, PagingStopsAtBothEnds) {
    CharacterSelection& shop = openShop();
    shop.previous();
    EXPECT_EQ(shop.currentPlayerIndex, 0);
    // Six steps over five characters would end at index 1 if paging wrapped around; stopping at
    // the end gives 4.
    for (int i = 0; i < 6; ++i) shop.next();
    EXPECT_EQ(shop.currentPlayerIndex, 4);
    EXPECT_EQ(shown(shop), "00001 Extra locked buy(Unlock at 2000$)");
}

TEST_F(CharacterSelectionTest, AStoredSelectionOutsideTheShopReadsAsTheFirstCharacter) {
    // With five characters the valid indices are 0 to 4, so 5 is the first value too high and -1
    // the first too low. The preference is written before the shop is made, since its start reads
    // it.
    for (int stored : {5, -1}) {
        engine.prefs().setInt("SelectedPlayer", stored);
        CharacterSelection& shop = makeShop();
        frames(1);
        EXPECT_EQ(shop.currentPlayerIndex, 0) << stored;
        // The old shop is destroyed and a frame run before the next value, so two shops do not
        // stand side by side.
        engine.destroy(&shop.gameObject());
        frames(1);
    }
    engine.prefs().setInt("SelectedPlayer", 4);
    CharacterSelection& shop = makeShop();
    frames(1);
    EXPECT_EQ(shop.currentPlayerIndex, 4);
}

TEST_F(CharacterSelectionTest, ACharacterSellsAtExactlyItsPriceAndNotACoinShort) {
    // Two steps lead to index 2, priced 1000, so 999 is one short. The refusal has to leave cash,
    // ownership and display as they were.
    engine.prefs().setInt("Cash", 999);
    CharacterSelection& shop = openShop();
    shop.next();
    shop.next();
    shop.unlockCharacter();
    EXPECT_EQ(toastText(), "Low Balance! / First earn some cash by playing game.");
    EXPECT_EQ(cash(), 999);
    EXPECT_FALSE(shop.owned(2));
    EXPECT_EQ(shown(shop), "00100 Ninja locked buy(Unlock at 1000$)");

    // The coin goes through the menu controller, which makes the balance exactly 1000. The sale
    // then leaves 0, so a price equal to the balance is accepted.
    MainMenuController::instance->addCash(1);
    shop.unlockCharacter();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(toastText(), "Unlocked! / Character successfully unlocked.");
    EXPECT_EQ(engine.prefs().getInt("SelectedPlayerUnlocked2"), 1);
    EXPECT_EQ(shown(shop), "00100 Ninja play");
}

TEST_F(CharacterSelectionTest, BuyingCharactersOneToThreeReportsTheirAchievementsAndNoOtherDoes) {
    engine.prefs().setInt("Cash", 100000);
    CharacterSelection& shop = openShop();
    // Indexed by character: 1, 2 and 3 map to id6, id7 and id8, while an empty entry means that no
    // report may be logged.
    const std::vector<std::string> expected{"", "id6", "id7", "id8", ""};
    for (int i = 0; i < 5; ++i) {
        shop.currentPlayerIndex = i;
        // The log keeps the lines of earlier rounds, so the silent characters are checked against
        // the count before the call instead of against zero.
        const std::size_t before = Log::count("reported");
        shop.unlockCharacter();
        if (expected[i].empty()) {
            EXPECT_EQ(Log::count("reported"), before) << i;
        } else {
            EXPECT_EQ(Log::count("achievement " + expected[i] + " reported"), 1u) << i;
        }
    }
    // Character 0 is priced 0 and adds nothing to the sum, which leaves 95000.
    EXPECT_EQ(cash(), 100000 - 500 - 1000 - 1500 - 2000);
}

TEST_F(CharacterSelectionTest, ShorterListsSkipTheMissingEntryAndAPricelessCharacterIsNotSold) {
    engine.prefs().setInt("Cash", 5000);
    // Two prices and three names stand beside five previews, so index 3 has a preview but neither
    // a name nor a price. It must still show its preview, yet buying it has to leave the 5000
    // untouched.
    CharacterSelection& shop = makeShop({0, 500});
    shop.characterNames.resize(3);
    frames(1);
    shop.currentPlayerIndex = 3;
    shop.chooseSelectedCharacter();
    EXPECT_TRUE(Log::contains("character 3 has no name"));
    EXPECT_TRUE(Log::contains("character 3 has no price"));
    EXPECT_TRUE(shop.charactersPrefab[3]->activeSelf());
    shop.unlockCharacter();
    EXPECT_TRUE(Log::contains("character 3 has no price; it cannot be bought"));
    EXPECT_EQ(cash(), 5000);
    EXPECT_FALSE(shop.owned(3));
}

TEST_F(CharacterSelectionTest, PlayStoresTheCharacterAndEntersTheTownWithoutAnInterstitialOnce) {
    // Ownership of character 1 is stored before the shop opens, so no purchase is needed to play
    // with it.
    engine.prefs().setInt("SelectedPlayerUnlocked1", 1);
    CharacterSelection& shop = openShop();
    shop.next();
    shop.selectCharacterAndPlayGame();
    EXPECT_EQ(engine.prefs().getInt("SelectedPlayer"), 1);
    EXPECT_FALSE(engine.prefs().hasKey("LvlCompleteAdCallDB"));
    EXPECT_EQ(showLoading.timesRaised(), 2) << "the menu's start, then play";

    // The display moves on to character 2, so a second press that was accepted would change the
    // stored 1 and raise the loading event a third time.
    shop.next();
    shop.selectCharacterAndPlayGame();
    EXPECT_EQ(engine.prefs().getInt("SelectedPlayer"), 1) << "a second press during the change writes nothing";
    EXPECT_EQ(showLoading.timesRaised(), 2);
    seconds(1.1);
    EXPECT_EQ(engine.scenes().activeScene(), 1);
}

}  // namespace
}  // namespace ot::test
