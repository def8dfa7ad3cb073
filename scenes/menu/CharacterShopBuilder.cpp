/*
 * Builds the character shop panel and supplies the name and price of each character. The number of
 * previews comes from the town's character templates, while names and prices come from the kShop
 * table, with computed ones past its end, so a new template gets an entry even before the table is
 * extended. The finished objects are handed to CharacterSelection, and the buttons call its
 * methods by name. The menu must already hold its hideLoadingEvent when the shop is built.
 */
#include "scenes/menu/CharacterShopBuilder.h"

#include <array>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/menu/CharacterSelection.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "scenes/SceneChannels.h"
#include "scenes/templates/PlayerTemplates.h"

namespace {

struct ShopEntry {
    const char* name;
    int price;
};

// By the town's character index. Character 0 is owned from the start.
constexpr std::array<ShopEntry, 4> kShop{{{"Assassin", 0}, {"Katana", 500}, {"Ninja", 1000}, {"Sword", 2000}}};
constexpr int kPriceStepBeyondTheList = 1000;

}  // namespace

// Past the table the name counts from one: index 4 gives "Character 5".
std::string characterShopName(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < kShop.size())
        return kShop[static_cast<std::size_t>(index)].name;
    return "Character " + std::to_string(index + 1);
}

int characterShopPrice(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < kShop.size())
        return kShop[static_cast<std::size_t>(index)].price;
    // Each character past the table costs one step more than the one before: index 4 gives 2000 +
    // 1000 * (4 + 1 - 4) = 3000, and index 5 gives 4000.
    return kShop.back().price + kPriceStepBeyondTheList * (index + 1 - static_cast<int>(kShop.size()));
}

CharacterSelection& buildCharacterShop(ot::Engine& engine, MainMenuController& menu) {
    ot::GameObject& panel = engine.createObject("CharacterShop");
    auto& shop = panel.addComponent<CharacterSelection>();
    shop.characterTitleNameText = &ot::Widgets::label(engine, "CharacterName", panel);

    // As many previews as the town has characters, so every index the shop stores can be created there.
    ot::GameObject& previews = engine.createObject("CharacterPreviews", &panel);
    const int count = static_cast<int>(playableCharacterTemplates().size());
    for (int i = 0; i < count; ++i) {
        const std::string name = characterShopName(i);
        ot::GameObject& preview = engine.createObject(name + "Preview", &previews);
        preview.addComponent<ot::Image>().setSprite("character_" + std::to_string(i));
        preview.setActive(false);
        // The three lists are parallel: preview, name and price of character i share index i, so
        // they must be filled together and in template order.
        shop.charactersPrefab.push_back(&preview);
        shop.characterNames.push_back(name);
        shop.charactersPrices.push_back(characterShopPrice(i));
    }

    ot::GameObject& lock = engine.createObject("CharacterLockedIcon", &panel);
    lock.addComponent<ot::Image>().setSprite("lock");
    ot::Widgets::label(engine, "LockText", lock, "Locked");
    lock.setActive(false);
    shop.LockedObject = &lock;

    ot::Widgets::button(engine, "PrevCharacterButton", panel, "<<").onClick.wire(shop, "previous");
    ot::Widgets::button(engine, "NextCharacterButton", panel, ">>").onClick.wire(shop, "next");
    ot::Button& unlock = ot::Widgets::button(engine, "UnlockButton", panel, "Unlock");
    unlock.onClick.wire(shop, "unlockCharacter");
    unlock.gameObject().setActive(false);
    shop.UnLockedButton = &unlock.gameObject();
    // The price is written on the button's own text. The button is already inactive at this point,
    // hence the argument that includes inactive objects in the search.
    shop.unlockButtonPriceText = unlock.gameObject().getComponentInChildren<ot::Text>(true);
    ot::Button& play = ot::Widgets::button(engine, "SelectPlayerButton", panel, "Play");
    play.onClick.wire(shop, "selectCharacterAndPlayGame");
    play.gameObject().setActive(false);
    shop.SelectPlayerButton = &play.gameObject();

    auto& sound = engine.createObject("CharacterChangedSound", &panel).addComponent<ot::AudioSource>();
    sound.setClip("characterChanged");
    shop.onCharacterChanged.wire(sound, "play");

    // The first character goes on display when the shop lifts the menu's loading screen.
    if (GameEvent* hide = menu.hideLoadingEvent.get()) {
        SceneChannels::listen(panel, *hide).toInvokeOnRaise.wire(shop, "chooseSelectedCharacter");
    }
    return shop;
}
