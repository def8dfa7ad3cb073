/*
 * Builds the main menu: the loading screen, the controller, and a canvas whose parts are created
 * by one helper each. The helpers share the MainMenuController; they store pointers to their
 * objects in it and wire button clicks to its methods by name. Order matters at the start: the two
 * loading channels are assigned first, because wireLoadingListeners dereferences them, and the
 * canvas follows once the listeners are in place. The level cards come from a table checked at
 * compile time against the town's level count.
 */
#include "scenes/menu/MainMenuBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RewardedAdButtonToggler.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/SceneChannels.h"
#include "scenes/openworld/LevelsBuilder.h"
#include "scenes/templates/AdRewardLink.h"
#include "scenes/templates/LoadingScreen.h"
#include "scenes/templates/SettingsButton.h"

namespace {

// Texts of one card in the level selector; the card's place in kLevelCards is its level index.
struct LevelCard {
    const char* title;
    const char* about;
};

// One card per level of the town, in play order.
constexpr LevelCard kLevelCards[] = {
    {"Level 1: First Steps", "Beat the street thug by the spawn."},
    {"Level 2: Market Trouble", "Clear the two brawlers at the market."},
    {"Level 3: Dockside", "Take down the three at the docks."},
};

// Adding a level to the town without a card, or a card without a level, stops the build here.
static_assert(std::size(kLevelCards) == kTownLevelCount, "one card per level of the town");

// Used both for the first look of the page indicators and as the sprites the controller is given,
// so the two cannot drift apart.
constexpr const char* kUnselectedPage = "page_unselected";
constexpr const char* kSelectedPage = "page_selected";

// Each button passes its last argument to the named method: 0, 1 or 2 to changeQuality, true or
// false to SoundOn. The returned pictures go to the controller.
void buildSettings(ot::Engine& engine, ot::GameObject& canvas, MainMenuController& menu) {
    ot::GameObject& panel = engine.createObject("SettingsPanel", &canvas);
    menu.lowButtonImg = settingsButton(engine, panel, "LowQualityButton", "Low", menu, "changeQuality", 0);
    menu.mediumButtonImg = settingsButton(engine, panel, "MediumQualityButton", "Medium", menu, "changeQuality", 1);
    menu.highButtonImg = settingsButton(engine, panel, "HighQualityButton", "High", menu, "changeQuality", 2);
    menu.soundOnButtonImg = settingsButton(engine, panel, "SoundOnButton", "Sound On", menu, "SoundOn", true);
    menu.soundOffButtonImg = settingsButton(engine, panel, "SoundOffButton", "Sound Off", menu, "SoundOn", false);
}

void buildLevelSelector(ot::Engine& engine, ot::GameObject& canvas, MainMenuController& menu) {
    ot::GameObject& selector = engine.createObject("LevelSelector", &canvas);
    ot::GameObject& cards = engine.createObject("LevelCards", &selector);
    ot::GameObject& pages = engine.createObject("PageIndicators", &selector);
    int index = 0;
    for (const LevelCard& card : kLevelCards) {
        // The index rises after use, so the first card is LevelCard0 with PageIndicator0, although
        // its title says Level 1.
        const std::string number = std::to_string(index++);
        ot::GameObject& object = engine.createObject("LevelCard" + number, &cards);
        ot::Widgets::label(engine, "LevelTitle", object, card.title);
        ot::Widgets::label(engine, "LevelAbout", object, card.about);
        // Cards and page indicators are added in the same pass, so one index picks the matching
        // pair from levelsList and barsList.
        menu.levelsList.push_back(&object);
        ot::Image& page = engine.createObject("PageIndicator" + number, &pages).addComponent<ot::Image>();
        page.setSprite(kUnselectedPage);
        menu.barsList.push_back(&page);
    }
    menu.UnSelectedSprite = kUnselectedPage;
    menu.selectedSprite = kSelectedPage;

    ot::GameObject& lock = engine.createObject("LevelLockedIcon", &selector);
    lock.addComponent<ot::Image>().setSprite("lock");
    ot::Widgets::label(engine, "LockText", lock, "Locked");
    menu.lockedIcon = &lock;

    ot::Widgets::button(engine, "PrevLevelButton", selector, "<").onClick.wire(menu, "prevLevel");
    ot::Widgets::button(engine, "NextLevelButton", selector, ">").onClick.wire(menu, "nextLevel");
    ot::Widgets::button(engine, "SelectLevelButton", selector, "Play Level").onClick.wire(menu, "selectLevel");
}

// Offered only while a rewarded ad is ready.
void buildFreeCash(ot::Engine& engine, ot::GameObject& canvas, MainMenuController& menu) {
    ot::Button& offer = ot::Widgets::button(engine, "FreeCashButton", canvas, "Free 100$");
    offer.gameObject().addComponent<ot::ShineEffect>();
    offer.onClick.wire(menu, "showRewardedToGetCash");
    // Starts hidden. The toggler gets an object of its own, so it stays active while the button it
    // switches is not.
    offer.gameObject().setActive(false);
    auto& toggler = engine.createObject("FreeCashToggler", &canvas).addComponent<RewardedAdButtonToggler>();
    toggler.buttonsToToggle.push_back(&offer.gameObject());
}

// The campaign's progress: runs up to the saved level once the loading screen lifts.
void buildProgress(ot::Engine& engine, ot::GameObject& canvas, MainMenuController& menu) {
    ot::GameObject& panel = engine.createObject("ProgressPanel", &canvas);
    ot::Widgets::label(engine, "ProgressTitle", panel, "Campaign");
    auto& slider = engine.createObject("ProgressSlider", &panel).addComponent<ot::Slider>();
    // Three levels give a range of 0 to 3, not 0 to 2, because the slider counts cleared levels
    // and needs a value for none as well as for all.
    slider.setRange(0.0f, static_cast<float>(std::size(kLevelCards)));
    slider.interactable = false;
    menu.progressSlider = &slider;
    ot::Text& label = ot::Widgets::label(engine, "ProgressPercentageText", panel, "Levels cleared");
    label.gameObject().setActive(false);
    menu.progressPercentageText = &label;
}

// Both channels must be set on the menu before this runs. The listeners sit on a separate root
// object rather than on the loading screen, which is itself switched on and off.
void wireLoadingListeners(ot::Engine& engine, ot::GameObject& loadingScreen, MainMenuController& menu) {
    ot::GameObject& listeners = engine.createObject("LoadingScreenListeners");
    SceneChannels::listen(listeners, *menu.showLoadingEvent).toInvokeOnRaise.wire(loadingScreen, "setActive", true);
    auto& hide = SceneChannels::listen(listeners, *menu.hideLoadingEvent);
    // One listener carries both actions, so a single raise of the hide channel switches the
    // loading screen off and also calls the menu.
    hide.toInvokeOnRaise.wire(loadingScreen, "setActive", false);
    hide.toInvokeOnRaise.wire(menu, "pM");
}

}  // namespace

MainMenuController& buildMainMenu(ot::Engine& engine) {
    ot::GameObject& loadingScreen = buildLoadingScreen(engine);
    auto& menu = engine.createObject("MainMenuController").addComponent<MainMenuController>();
    menu.showLoadingEvent = &SceneChannels::channel(engine, "showLoadingEvent");
    menu.hideLoadingEvent = &SceneChannels::channel(engine, "hideLoadingEvent");
    // Listeners come before the controller's first frame, which raises the loading screen.
    wireLoadingListeners(engine, loadingScreen, menu);

    ot::GameObject& canvas = engine.createObject("MenuCanvas");
    menu.cashText = &ot::Widgets::label(engine, "CashText", canvas);
    buildSettings(engine, canvas, menu);
    buildLevelSelector(engine, canvas, menu);
    buildFreeCash(engine, canvas, menu);
    buildProgress(engine, canvas, menu);
    ot::Widgets::button(engine, "QuitButton", canvas, "Quit").onClick.wire(menu, "Quit");
    addRewardGrantListener(engine, menu, "rewardedAdWatchedSucessfully");
    return menu;
}
