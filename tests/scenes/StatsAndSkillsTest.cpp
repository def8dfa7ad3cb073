/*
 * Plays the paid services, ad rewards, skills and infinite sprint in the built town and checks
 * cash, health, stamina, toasts and buttons after each. Tests reach the game through its
 * singletons, so startTown() has to run before the accessors are used; preferences may be written
 * earlier, which is how stored progress is set up. Two characters exist at once, one on foot and
 * one riding, and health changes are checked on both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/stats/GetInfiniteStamina.h"
#include "game/gameplay/stats/SkillsController.h"
#include "game/gameplay/stats/StatsUpgrader.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/character/CharacterController.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The open world as the program builds it, past the two seconds the horse bridge takes to pick its
// rider, so both characters exist.
class StatsAndSkillsTest : public EngineFixture {
protected:
    StatsAndSkillsTest() {
        registerModalWindowTemplates(engine.resources());
        registerOpenWorldScene(engine);
    }
    // Loading is kept out of the constructor so that a test can store preferences first. Clearing
    // the log at the end means later counts leave out the messages of start-up.
    void startTown() {
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(2.5);
        Log::clear();
    }

    StatsUpgrader& stats() { return *StatsUpgrader::instance; }
    SkillsController& skills() { return *SkillsController::instance; }
    GameController& hub() { return *GameController::instance; }
    PlayerAndHorseBridge& bridge() { return *PlayerAndHorseBridge::instance; }
    CharacterController& onFoot() { return *bridge().onFootController; }
    CharacterController& rider() { return *bridge().riderController; }
    float maxStamina() { return PlayerHorseStaminaController::instance->maxStamina; }
    int cash() { return ComboPointsController::instance->cash; }
    // Cash can only be changed by an amount, so the difference is added: going from 51 to 25 adds
    // -26.
    void setCash(int value) { ComboPointsController::instance->addCash(value - cash()); }
    int pref(const std::string& key) { return engine.prefs().getInt(key, 0); }
    bool active(const std::string& name) { return engine.findActive(name) != nullptr; }
    // Gives header and body as one string, or "none" when no toast is active, so a missing toast
    // fails a comparison with readable text instead of a null access.
    std::string toastText() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        auto* toast = object ? object->getComponent<ToastModalWindow>() : nullptr;
        return toast ? toast->Header() + " / " + toast->Body() : "none";
    }
};

TEST_F(StatsAndSkillsTest, AServiceNeedsMoreCashThanItsPrice) {
    startTown();
    struct Case {
        void (StatsUpgrader::*buy)();
        int cash;
        int cashAfter;
        float staminaGain;
        std::string toast;
    };
    // The rows sit on both sides of each price. A refill costs 50 and is refused at exactly 50,
    // while 51 leaves 1; stamina costs 25 and behaves the same at 25 and 26.
    const std::vector<Case> cases{
        {&StatsUpgrader::refillHealth, 50, 50, 0.0f, "Low Balance! / First earn some cash by playing game."},
        {&StatsUpgrader::refillHealth, 51, 1, 0.0f, "Health Refilled! / Health refilled to max level."},
        {&StatsUpgrader::increaseStamina, 25, 25, 0.0f, "Low Balance! / First earn some cash by playing game."},
        {&StatsUpgrader::increaseStamina, 26, 1, 5.0f,
         "Stamina Increased! / Player and horse stamina increased by 5%."},
    };
    for (const Case& c : cases) {
        setCash(c.cash);
        // Both characters are hurt, so a refill that reached only one of them would fail.
        onFoot().takeDamage(30.0f);
        rider().takeDamage(10.0f);
        const float stamina = maxStamina();
        // A refill is expected only where the service is the refill and the cash changes, which
        // leaves the second row alone.
        const bool refill = c.buy == &StatsUpgrader::refillHealth && c.cashAfter != c.cash;
        (stats().*c.buy)();
        EXPECT_EQ(cash(), c.cashAfter) << c.toast;
        EXPECT_EQ(maxStamina() - stamina, c.staminaGain) << c.toast;
        EXPECT_EQ(onFoot().currentHealth() == onFoot().maxHealth(), refill) << c.toast;
        EXPECT_EQ(rider().currentHealth() == rider().maxHealth(), refill) << c.toast;
        EXPECT_EQ(toastText(), c.toast);
        // Health is restored after each row, or the damage of the rows without a refill would add
        // up.
        onFoot().resetHealth();
        rider().resetHealth();
    }
}

TEST_F(StatsAndSkillsTest, AdRewardsGrantWhatTheirNumberGivesWithoutACheckAndToastHalfARealSecondLater) {
    startTown();
    struct Case {
        int reward;
        int cash;
        int cashAfter;
        float staminaGain;
        bool refills;
        std::string toast;
    };
    // The price is taken even when the cash does not cover it: 10 less 25 gives -15, and 30 less
    // 50 gives -20.
    const std::vector<Case> cases{
        {0, 10, -15, 5.0f, false, "Stamina Increased! / Player and horse stamina increased by 5%."},
        {1, 30, -20, 0.0f, true, "Health Refilled! / Health refilled to max level."},
    };
    for (const Case& c : cases) {
        setCash(c.cash);
        onFoot().takeDamage(30.0f);
        rider().takeDamage(10.0f);
        const float stamina = maxStamina();
        // A known toast goes up first, so the test can see when the reward's toast replaces it.
        // The body is passed before the header.
        hub().ShowToastMessage("before", "Before");
        AdsShower_I::instance->rewardNo = c.reward;
        // With game time stopped, a delay counted in scaled time would never end, so the toast
        // must wait on real time.
        engine.clock().setTimeScale(0.0f);
        AdsShower_I::instance->rewardedAdWatchedSucessfully();
        EXPECT_EQ(cash(), c.cashAfter) << c.reward;
        EXPECT_EQ(maxStamina() - stamina, c.staminaGain) << c.reward;
        EXPECT_EQ(onFoot().currentHealth() == onFoot().maxHealth(), c.refills) << c.reward;
        EXPECT_EQ(rider().currentHealth() == rider().maxHealth(), c.refills) << c.reward;
        // The two waits come to 0.45 s and then 0.55 s, one on each side of the half second.
        seconds(0.45);
        EXPECT_EQ(toastText(), "Before / before") << c.reward;
        seconds(0.1);
        EXPECT_EQ(toastText(), c.toast);
        engine.clock().setTimeScale(1.0f);
        onFoot().resetHealth();
        rider().resetHealth();
    }
}

TEST_F(StatsAndSkillsTest, TheHealthButtonsFollowTheCharacterInPlay) {
    startTown();
    const ShineEffect& shine = *stats().refillHealthButtonShiny;
    EXPECT_FALSE(active("HealthButtons"));
    onFoot().takeDamage(10.0f);
    frames(1);
    EXPECT_TRUE(active("HealthButtons"));
    EXPECT_TRUE(shine.enabled());
    // Riding: the rider is what counts, hurt or not the player who walked.
    bridge().isOnHorse = true;
    frames(1);
    // The player on foot is still hurt by 10 here, so hidden buttons show that the unhurt rider is
    // the one being read.
    EXPECT_FALSE(stats().HealthButtons->activeSelf());
    EXPECT_FALSE(shine.enabled());
    rider().takeDamage(1.0f);
    frames(1);
    EXPECT_TRUE(stats().HealthButtons->activeSelf());
}

TEST_F(StatsAndSkillsTest, TheStoredProgressUnlocksTheSkillOfItsBand) {
    // The whole part of the progress picks the skill, and anything above 3 counts as 3: 0.99
    // unlocks none, 2.99 unlocks the second and 7.4 the third.
    const std::vector<std::pair<float, int>> cases{{0.99f, 0}, {1.0f, 1}, {2.99f, 2}, {7.4f, 3}};
    startTown();
    for (const auto& [progress, skill] : cases) {
        // Unlocks are stored and would carry over from the row before, so they are cleared; each
        // row then expects its own skill alone, not the lower ones too.
        for (int i = 1; i <= 3; ++i) engine.prefs().setInt(SkillsController::skillKey(i), 0);
        engine.prefs().setFloat(GameController::kSkillProgressKey, progress);
        hub().updateSkillLevelSlider();
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(pref(SkillsController::skillKey(i)), i == skill ? 1 : 0) << progress;
    }
}

TEST_F(StatsAndSkillsTest, TheFifthTenthAndFifteenthDefeatUnlockTheSkillsEachAnnouncedOnce) {
    startTown();
    const std::vector<std::pair<int, int>> unlocks{{5, 1}, {10, 2}, {15, 3}};
    int defeats = 0;
    for (const auto& [at, skill] : unlocks) {
        // Stops one defeat short of the unlock, at 4, 9 and 14, so the checks after the loop see
        // the state just before and just after the deciding one.
        while (defeats < at - 1) {
            hub().incrementSkillLevelSlider();
            ++defeats;
            seconds(1.1);
        }
        EXPECT_EQ(pref(SkillsController::skillKey(skill)), 0) << at;
        hub().incrementSkillLevelSlider();
        ++defeats;
        // Five defeats make one whole step of progress, so each adds a fifth.
        EXPECT_FLOAT_EQ(engine.prefs().getFloat(GameController::kSkillProgressKey), static_cast<float>(skill));
        EXPECT_EQ(pref(SkillsController::skillKey(skill)), 1) << at;
        const std::string menu = "Skill" + std::to_string(skill) + "UnlockedMenu";
        EXPECT_TRUE(active(menu));
        // The menu is closed by hand, so the later update with unchanged progress would visibly
        // open it again if it announced the skill twice.
        engine.findActive(menu)->setActive(false);
        seconds(1.1);
        hub().updateSkillLevelSlider();
        EXPECT_FALSE(active(menu)) << "announced again";
    }
    EXPECT_FLOAT_EQ(hub().skillLevelSlider->value(), 3.0f);
}

TEST_F(StatsAndSkillsTest, SelectingASkillStoresItHighlightsItsButtonAndClosesThePanel) {
    startTown();
    // The first skill is unlocked by the town itself; the test has stored nothing.
    EXPECT_EQ(pref(SkillsController::skillKey(0)), 1);
    EXPECT_FALSE(active("SkillsPanel"));
    skills().showSkillsPanel();
    EXPECT_TRUE(active("SkillsPanel"));
    EXPECT_FALSE(active("SkillsShowButton"));
    EXPECT_TRUE(active("SkillsHideButton"));
    for (std::size_t i = 0; i < 4; ++i) {
        const Button& button = *skills().skillsButtons[i];
        EXPECT_EQ(button.interactable, i == 0) << i;
        // The child at index 2 is shown just for the skills that are still locked, the reverse of
        // the button being usable.
        EXPECT_EQ(button.transform().child(2)->gameObject().activeSelf(), i != 0) << i;
    }
    skills().unlockSkill(2);
    skills().showSkillsPanel();
    EXPECT_TRUE(skills().skillsButtons[2]->interactable);
    skills().setSkillLevel(2);
    EXPECT_EQ(pref(SkillsController::kSkillLevelKey), 2);
    for (std::size_t i = 0; i < 4; ++i) {
        const Button& button = *skills().skillsButtons[i];
        // The chosen button grows to 1.2 and the rest shrink to 0.9, so the sizes have to be set
        // on all four, not just on the new choice.
        EXPECT_FLOAT_EQ(button.transform().localScale().x, i == 2 ? 1.2f : 0.9f) << i;
        EXPECT_EQ(button.getComponent<ShineEffect>()->enabled(), i == 2) << i;
    }
    EXPECT_FALSE(active("SkillsPanel"));
    EXPECT_TRUE(active("SkillsShowButton"));
    EXPECT_FALSE(active("SkillsHideButton"));
}

TEST_F(StatsAndSkillsTest, AStoredSkillOutsideTheButtonsIsAppliedWithoutAHighlight) {
    // The value must be in the store before the town starts, as it is read then.
    engine.prefs().setInt(SkillsController::kSkillLevelKey, 9);
    startTown();
    // The stored number is left as it is, neither clamped to the last button nor reset.
    EXPECT_EQ(pref(SkillsController::kSkillLevelKey), 9);
    for (const auto& button : skills().skillsButtons) EXPECT_FALSE(button->getComponent<ShineEffect>()->enabled());
    // startTown() has cleared the log, and the first load's message with it, so the scene is
    // loaded again and the message must appear exactly once.
    engine.scenes().loadScene(kOpenWorldSceneIndex);
    frames(2);
    EXPECT_EQ(Log::count("skill 9 is not one of the 4 skill buttons; none is highlighted"), 1u);
}

TEST_F(StatsAndSkillsTest, TheCountdownShowsMinutesAndSecondsOfTheTimeLeftPlusOne) {
    // One second is added and the fraction dropped: 124.5 becomes 125.5 and shows 02:05, and 0
    // shows 00:01. Below zero, -0.5 still gives 0.5 and so 00:00, and -3 is held at 00:00 instead
    // of going negative.
    const std::vector<std::pair<float, std::string>> cases{{29.99f, "00:30"}, {124.5f, "02:05"}, {119.99f, "02:00"},
                                                           {0.0f, "00:01"},   {-0.5f, "00:00"},  {-3.0f, "00:00"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(GetInfiniteStamina::timeText(t), text) << t;
}

TEST_F(StatsAndSkillsTest, AGrantedInfiniteSprintFreezesTheStaminaForItsTimeThenTheOfferIsBack) {
    startTown();
    GetInfiniteStamina& sprint = *GetInfiniteStamina::instance;
    EXPECT_FALSE(sprint.running());
    sprint.giveInfiniteStaminaReward();
    EXPECT_TRUE(PlayerHorseStaminaController::instance->infiniteSprint);
    EXPECT_FALSE(active("InfiniteSprintAdButton"));
    // After one frame slightly less than 120 seconds remain, and the added second brings the text
    // to 02:00; the untouched full time would read 02:01.
    frames(1);
    EXPECT_EQ(engine.findActive("InfiniteSprintTimerText")->getComponent<Text>()->text(), "02:00");
    seconds(60.0);
    sprint.giveInfiniteStaminaReward();  // starts again from the full time
    // The first grant would have had only 60 seconds left, so a sprint still running after 119
    // shows that the second grant restarted the time.
    seconds(119.0);
    EXPECT_TRUE(PlayerHorseStaminaController::instance->infiniteSprint);
    // This brings the second grant to 120.1 seconds, just past its full time.
    seconds(1.1);
    EXPECT_FALSE(PlayerHorseStaminaController::instance->infiniteSprint);
    EXPECT_TRUE(active("InfiniteSprintAdButton"));
    EXPECT_FALSE(active("InfiniteSprintTimerText"));
    // Two grants but one message: the replaced countdown must not run out on its own as well.
    EXPECT_EQ(Log::count("Time has run out!"), 1u);
}

}  // namespace
}  // namespace ot::test
