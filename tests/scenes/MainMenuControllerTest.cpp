/*
 * Builds a main menu by hand, without its real scene, and checks settings, level selection,
 * loading, cash and toasts. State goes in through the preference store and the simulated device,
 * and comes out through the same store, the wired images and labels, the two loading events and
 * the active scene. Values that the menu reads at its start must be stored before it is made.
 * `makeMenu` stops short of the first frame and `startMenu` runs it, so a test can tell creation
 * from start or alter the wiring between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/levels/PlayerPrefsManager.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr int kCards = 3;

// A menu of three level cards with their page indicators, the settings buttons and the progress bar.
class MainMenuControllerTest : public EngineFixture {
protected:
    // The town is a stand-alone scene at index 1 with a single marker object, enough for
    // `activeScene` to tell that the menu loaded it.
    MainMenuControllerTest() {
        registerModalWindowTemplates(engine.resources());
        engine.scenes().registerScene(1, "Town", [](Engine& e) { e.createObject("TownMarker"); });
    }

    // The shine starts disabled, so a button that shines later was switched on by the menu.
    Ref<Image> settingButton(const std::string& name) {
        GameObject& o = engine.createObject(name);
        Image& image = o.addComponent<Image>();
        o.addComponent<ShineEffect>().setEnabled(false);
        return &image;
    }

    MainMenuController& makeMenu() {
        GameObject& obj = engine.createObject("MainMenuController");
        // The object stays inactive while the references are filled in, and is activated last. The
        // menu then wakes with all of them set; activating it earlier would let it run against
        // empty ones.
        obj.setActive(false);
        auto& menu = obj.addComponent<MainMenuController>();
        menu.cashText = &engine.createObject("CashText").addComponent<Text>();
        menu.showLoadingEvent = &showLoading;
        menu.hideLoadingEvent = &hideLoading;
        menu.lowButtonImg = settingButton("Low");
        menu.mediumButtonImg = settingButton("Medium");
        menu.highButtonImg = settingButton("High");
        menu.soundOffButtonImg = settingButton("SoundOff");
        menu.soundOnButtonImg = settingButton("SoundOn");
        // Cards and indicators are matched by position: entry i of one list belongs to entry i of
        // the other.
        for (int i = 0; i < kCards; ++i) {
            menu.levelsList.push_back(&engine.createObject("Card" + std::to_string(i)));
            menu.barsList.push_back(&engine.createObject("Bar" + std::to_string(i)).addComponent<Image>());
        }
        menu.UnSelectedSprite = "dot";
        menu.selectedSprite = "dotSelected";
        menu.lockedIcon = &engine.createObject("LockedIcon");
        GameObject& barObject = engine.createObject("ProgressSlider");
        menu.progressSlider = &barObject.addComponent<Slider>();
        // The upper end of 5 leaves room for the saved level 4 that the progress test runs to.
        menu.progressSlider->setRange(0.0f, 5.0f);
        menu.progressPercentageText = &engine.createObject("ProgressText").addComponent<Text>();
        obj.setActive(true);
        return menu;
    }

    // The menu past its first frame.
    MainMenuController& startMenu() {
        MainMenuController& menu = makeMenu();
        frames(1);
        return menu;
    }

    // Returns the index of the one active card, -1 when none is active and -2 when several are.
    // With cards 0 and 1 both active, `shown` goes from 0 to -2, so a card left showing fails the
    // comparison.
    int shownCard(const MainMenuController& menu) const {
        int shown = -1;
        for (int i = 0; i < kCards; ++i) {
            if (menu.levelsList[i]->activeSelf()) shown = shown == -1 ? i : -2;
        }
        return shown;
    }
    std::vector<std::string> pageSprites(const MainMenuController& menu) const {
        std::vector<std::string> sprites;
        for (const auto& bar : menu.barsList) sprites.push_back(bar->sprite);
        return sprites;
    }
    // Both signs are needed: a green button that does not shine, or a shining one in another
    // colour, counts as unmarked.
    static bool marked(const Ref<Image>& b) {
        return b->color == Color::green() && b->getComponent<ShineEffect>()->shining();
    }
    // Null when no toast is showing, which is how the tests see that one has not come yet or has
    // closed.
    ToastModalWindow* toast() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        return object ? object->getComponent<ToastModalWindow>() : nullptr;
    }
    std::string toastText() const { return toast() ? toast()->Header() + " / " + toast()->Body() : "none"; }

    // These initializers run after the base class has built the engine and before this
    // constructor's body. The tests count raises on the same objects that `makeMenu` hands to the
    // menu.
    GameEvent& showLoading = engine.assets().getOrCreate<GameEvent>("showLoadingEvent");
    GameEvent& hideLoading = engine.assets().getOrCreate<GameEvent>("hideLoadingEvent");
};

TEST_F(MainMenuControllerTest, TheFirstRunPicksQualityByMemoryAndALaterRunKeepsTheStoredSettings) {
    struct Case {
        int memory;
        int quality;
    };
    // The two sizes sit on either side of the limit: 2500 still gets quality 0 and 2501 gets 1.
    for (const Case c : {Case{2500, 0}, Case{2501, 1}}) {
        // Clearing the store makes each pass a first run again.
        engine.prefs().deleteAll();
        engine.device().systemInfo().setSystemMemorySize(c.memory);
        MainMenuController& menu = startMenu();
        EXPECT_EQ(engine.prefs().getInt("IsFirstTime"), 1);
        // The default of -1 tells a quality that was never stored from a stored 0.
        EXPECT_EQ(engine.prefs().getInt("Quality", -1), c.quality) << c.memory;
        EXPECT_EQ(engine.device().quality().qualityLevel(), c.quality);
        EXPECT_TRUE(marked(c.quality == 0 ? menu.lowButtonImg : menu.mediumButtonImg));
        EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), 1.0f);
        EXPECT_TRUE(marked(menu.soundOnButtonImg));
        // Only the menu object goes. The buttons and cards of this pass stay in the engine, so the
        // checks use the references of the new menu and not names.
        engine.destroy(&menu.gameObject());
        frames(1);
    }

    // A later run keeps what the player chose, the sound off included.
    engine.prefs().setInt("Quality", 2);
    // `IsFirstTime` is still 1 from the last pass, as the store has not been cleared since, and so
    // the next start counts as a later run. A stored 0 for the sound is a choice and must not be
    // taken for a missing value.
    engine.prefs().setFloat("Sound", 0.0f);
    engine.device().systemInfo().setSystemMemorySize(8000);
    MainMenuController& again = startMenu();
    EXPECT_EQ(engine.prefs().getInt("Quality"), 2);
    EXPECT_TRUE(marked(again.highButtonImg));
    EXPECT_TRUE(marked(again.soundOffButtonImg));
    EXPECT_FALSE(marked(again.soundOnButtonImg));
    EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), 0.0f);
}

TEST_F(MainMenuControllerTest, TheStartHidesTheRectangleBannerKeepsTheScreenAwakeAndShowsTheCash) {
    engine.prefs().setInt("Cash", 250);
    // Made without its first frame, because the unlock of level 0 is expected at creation while
    // the loading event and the labels wait for the start.
    MainMenuController& menu = makeMenu();
    EXPECT_TRUE(PlayerPrefsManager::getLevelUnlockStatus(0)) << "level 0 is unlocked at creation";
    EXPECT_EQ(showLoading.timesRaised(), 0);
    frames(1);
    EXPECT_EQ(engine.prefs().getInt("MRECAdCallDBHide"), 1);
    EXPECT_TRUE(engine.device().screen().neverSleeps());
    EXPECT_EQ(showLoading.timesRaised(), 1);
    EXPECT_EQ(menu.cashText->text(), "250$");
}

TEST_F(MainMenuControllerTest, AQualityWithoutAButtonMarksNoneButIsStillStored) {
    MainMenuController& menu = startMenu();
    // The buttons stand for qualities 0 to 2, so 3 matches none of them. The earlier mark must be
    // cleared all the same.
    menu.changeQuality(3);
    EXPECT_FALSE(marked(menu.lowButtonImg));
    EXPECT_FALSE(marked(menu.mediumButtonImg));
    EXPECT_FALSE(marked(menu.highButtonImg));
    EXPECT_EQ(engine.prefs().getInt("Quality"), 3);
}

TEST_F(MainMenuControllerTest, TheSelectorOpensOnCardZeroAndStopsAtBothEnds) {
    for (int level = 0; level < kCards; ++level)
        engine.prefs().setInt("OpenWorldLevelNumberUnlocked" + std::to_string(level), 1);
    // All three levels are unlocked first and level 1 is locked again, so the lock icon has to
    // appear on the middle card and go away on the last.
    engine.prefs().setInt("OpenWorldLevelNumberUnlocked1", 0);
    MainMenuController& menu = startMenu();
    EXPECT_EQ(shownCard(menu), 0);
    EXPECT_EQ(pageSprites(menu), (std::vector<std::string>{"dotSelected", "dot", "dot"}));
    EXPECT_FALSE(menu.lockedIcon->activeSelf());

    // Already on card 0, so this must neither wrap round nor go below it.
    menu.prevLevel();
    EXPECT_EQ(menu.currentLevel, 0);
    menu.nextLevel();
    EXPECT_EQ(shownCard(menu), 1);
    EXPECT_TRUE(menu.lockedIcon->activeSelf()) << "level 1 is locked";
    EXPECT_EQ(pageSprites(menu), (std::vector<std::string>{"dot", "dotSelected", "dot"}));
    // The first call goes from card 1 to card 2, and the second must stay there, as 2 is the last
    // of three.
    menu.nextLevel();
    menu.nextLevel();
    EXPECT_EQ(menu.currentLevel, 2);
    EXPECT_EQ(shownCard(menu), 2);
    EXPECT_FALSE(menu.lockedIcon->activeSelf());
}

TEST_F(MainMenuControllerTest, AStoredSelectorCardOutsideTheCardsOpensCardZero) {
    // Without a number at its end this key holds the card to open; with one, as in the test above,
    // it holds the unlock flag of that level. Card 7 lies outside 0 to 2, so the menu falls back
    // to 0.
    engine.prefs().setInt("OpenWorldLevelNumberUnlocked", 7);
    MainMenuController& menu = startMenu();
    EXPECT_EQ(menu.currentLevel, 0);
    EXPECT_EQ(shownCard(menu), 0);
    EXPECT_TRUE(Log::contains("stored level 7 has no card among 3"));
}

TEST_F(MainMenuControllerTest, MissingPageIndicatorsAreSkippedWithALine) {
    MainMenuController& menu = makeMenu();
    // Removed after the menu woke but before its first frame. Two indicators remain for three
    // cards, so only card 2 has none, and it must still be shown.
    menu.barsList.pop_back();
    frames(1);
    menu.nextLevel();
    menu.nextLevel();
    EXPECT_EQ(shownCard(menu), 2);
    EXPECT_TRUE(Log::contains("card 2 has no page indicator"));
}

TEST_F(MainMenuControllerTest, ALockedCardIsRefusedWithAToastAndNothingElse) {
    MainMenuController& menu = startMenu();
    // Only level 0 is unlocked by default, which makes card 1 a locked one.
    menu.nextLevel();
    menu.selectLevel();
    EXPECT_EQ(toastText(), "Info! / Level is locked.");
    EXPECT_FLOAT_EQ(toast()->Delay(), 4.0f);
    EXPECT_FALSE(engine.prefs().hasKey("OpenWorldLevelNumber"));
    EXPECT_FALSE(engine.prefs().hasKey("LvlCompleteAdCallDB"));
    // The one raise comes from the menu's start; the refusal must not add another.
    EXPECT_EQ(showLoading.timesRaised(), 1);
    // Longer than the one-second delay of a real selection, so a load started by mistake would
    // show. The active scene is -1 as long as none has been loaded.
    seconds(1.5);
    EXPECT_EQ(engine.scenes().activeScene(), -1);
}

TEST_F(MainMenuControllerTest, SelectingSavesTheLevelAsksForAnInterstitialAndLoadsTheTownASecondLater) {
    engine.prefs().setInt("OpenWorldLevelNumberUnlocked2", 1);
    MainMenuController& menu = startMenu();
    menu.nextLevel();
    menu.nextLevel();
    menu.selectLevel();
    EXPECT_EQ(engine.prefs().getInt("OpenWorldLevelNumber"), 2);
    EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 1);
    EXPECT_EQ(engine.prefs().getString("AdLocation"), "LevelClear");
    // One raise from the start and one from the selection.
    EXPECT_EQ(showLoading.timesRaised(), 2);

    // Pressed again during the change: nothing more.
    engine.prefs().setInt("LvlCompleteAdCallDB", 0);
    // Moves off card 2 before pressing again, so a selection that got through could not pass
    // unnoticed as the same level.
    menu.prevLevel();
    menu.selectLevel();
    menu.playGame();
    EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 0);
    EXPECT_EQ(engine.prefs().getInt("OpenWorldLevelNumber"), 2);
    EXPECT_EQ(showLoading.timesRaised(), 2);
    // The scene must still be unloaded at 0.95 s and loaded by 1.05 s, which brackets the
    // one-second delay.
    seconds(0.95);
    EXPECT_EQ(engine.scenes().activeScene(), -1);
    seconds(0.1);
    EXPECT_EQ(engine.scenes().activeScene(), 1);
}

TEST_F(MainMenuControllerTest, PlayGameLeavesTheSavedLevelAndAsksForNoInterstitial) {
    engine.prefs().setInt("OpenWorldLevelNumber", 1);
    MainMenuController& menu = startMenu();
    menu.playGame();
    EXPECT_EQ(engine.prefs().getInt("OpenWorldLevelNumber"), 1);
    // Checks for the key itself, since a stored 0 would also mean that the request had been
    // touched.
    EXPECT_FALSE(engine.prefs().hasKey("LvlCompleteAdCallDB"));
    seconds(1.1);
    EXPECT_EQ(engine.scenes().activeScene(), 1);
}

TEST_F(MainMenuControllerTest, TheFreeCashGrantPaysAtOnceAndItsToastFollowsHalfARealSecondLaterEvenPaused) {
    engine.prefs().setInt("Cash", 40);
    MainMenuController& menu = startMenu();
    // With the time scale at 0 the game clock stands still, so a toast delayed by scaled time
    // would never appear.
    engine.clock().setTimeScale(0.0f);
    menu.rewardedAdWatchedSucessfully();
    // The grant of 100 is added to the stored 40 before any frame runs; the store, the menu's
    // field and the label must agree at once.
    EXPECT_EQ(engine.prefs().getInt("Cash"), 140);
    EXPECT_EQ(menu.cash, 140);
    EXPECT_EQ(menu.cashText->text(), "140$");
    // Nothing may show at 0.45 s, and the toast must be up by 0.55 s.
    seconds(0.45);
    EXPECT_EQ(toast(), nullptr);
    seconds(0.1);
    EXPECT_EQ(toastText(), "Reward / You got free 100$ into your account.");
}

TEST_F(MainMenuControllerTest, AskingForFreeCashWithoutAnAdManagerIsOneLine) {
    MainMenuController& menu = startMenu();
    menu.showRewardedToGetCash();
    // An exact count, so that a line written twice fails as well as a missing one.
    EXPECT_EQ(Log::count("AdsCallerManager instance not found"), 1u);
}

TEST_F(MainMenuControllerTest, TheAchievementsButtonWithoutItsScreenIsOneLine) {
    MainMenuController& menu = startMenu();
    menu.showAchievementMenu();
    EXPECT_EQ(Log::count("no achievements screen; nothing to show"), 1u);
}

TEST_F(MainMenuControllerTest, ASecondToastReplacesTheFirst) {
    MainMenuController& menu = startMenu();
    // The body comes first and the header second, so this toast would read "A / one".
    menu.ShowToastMessage("one", "A");
    seconds(1.0);
    menu.ShowToastMessage("two", "B");
    frames(1);
    EXPECT_EQ(toastText(), "B / two");
    // About 4.8 s have passed since the first toast, beyond its own four seconds. Its timer must
    // not close the second one, which has been up for only 3.8 s here and ends in the next step.
    seconds(3.8);
    EXPECT_EQ(toastText(), "B / two");
    seconds(0.3);
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(MainMenuControllerTest, TheProgressBarRunsToTheSavedLevelOverTwoSecondsThenShowsItsLabel) {
    engine.prefs().setInt("OpenWorldLevelNumber", 4);
    MainMenuController& menu = startMenu();
    // Hidden here so that its return at the end can be put down to the finished run of the bar.
    menu.progressPercentageText->gameObject().setActive(false);
    menu.pM();
    // Halfway through, the bar must lie strictly between 0 and 4, which rules out a jump straight
    // to the target.
    seconds(1.0);
    EXPECT_GT(menu.progressSlider->value(), 0.0f);
    EXPECT_LT(menu.progressSlider->value(), 4.0f);
    EXPECT_FALSE(menu.progressPercentageText->gameObject().activeSelf());
    seconds(1.1);
    // Compared exactly: the bar has to end on the saved level itself, not just close to it.
    EXPECT_EQ(menu.progressSlider->value(), 4.0f);
    EXPECT_TRUE(menu.progressPercentageText->gameObject().activeSelf());
}

}  // namespace
}  // namespace ot::test
