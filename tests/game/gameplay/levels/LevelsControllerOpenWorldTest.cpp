/*
 * Plays the open-world campaign against a small built town: the delayed start of the saved level,
 * placing the player and camera, counting defeats up to the delayed completion, and the progress
 * bar of the pause menu. The fixture creates the hub, player and camera first; each test then
 * calls makeLevels(), whose listeners record level starts and completions by index. Saved progress
 * goes through the engine's preference store, so tests write keys there to set up a campaign and
 * read them back to see what was saved. PauseBarTest adds the slider and label on top.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/levels/PlayerPrefsManager.h"
#include "platform/fx/FollowCamera.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A town of three levels, each with its own start spot, beside a hub that has created the player.
class LevelsControllerOpenWorldTest : public EngineFixture {
protected:
    static constexpr int kLevels = 3;

    // The hub gets its player template while inactive, and activating it creates the player. The
    // camera must come after that, since its target is hub->Player.
    void SetUp() override {
        GameObject& hubObject = engine.createObject("GameController");
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        hub->AllPlayers = {[](Engine& e) -> GameObject& { return e.createObject("Player"); }};
        hubObject.setActive(true);
        camera = &engine.createObject("MainCamera");
        camera->addComponent<FollowCamera>().setTarget(hub->Player);
    }

    // Builds the controller inactive, so its level list is complete before it starts. Level i has
    // its spot at x = 10 * (i + 1), thus 10, 20 and 30, turned 45 degrees, so a placement can be
    // told apart from the origin and from the other levels.
    LevelsControllerOpenWorld& makeLevels(int targets = 1) {
        GameObject& object = engine.createObject("LevelsController");
        object.setActive(false);
        auto& controller = object.addComponent<LevelsControllerOpenWorld>();
        for (int i = 0; i < kLevels; ++i) {
            GameObject& levelObject = engine.createObject("Level" + std::to_string(i));
            auto& level = levelObject.addComponent<LevelOpenWorld>();
            GameObject& spot = engine.createObject("Spot" + std::to_string(i), &levelObject);
            spot.transform().setPosition({10.0f * static_cast<float>(i + 1), 0.0f, 5.0f});
            spot.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
            level.posForPlayer = &spot;
            level.totalEnemiesToKill = targets;
            // Besides the index this notes whether the player was visible at that moment, since
            // the start hides the player only after the response has run.
            level.onLevelStartEvent.addListener([this, i] {
                starts.push_back(i);
                playerShownAtStart = player().activeSelf();
            });
            level.onLevelCompleteEvent.addListener([this, i] { completions.push_back(i); });
            controller.allLevelsOpenWorld.push_back(&level);
        }
        object.setActive(true);
        return controller;
    }

    GameObject& player() { return *hub->Player; }
    LevelOpenWorld& level(LevelsControllerOpenWorld& c, int i) { return *c.allLevelsOpenWorld[i]; }
    // Gives the index of the one active level, -1 if none is on and -2 if several are, so a
    // comparison with an index also proves that the others are off.
    int activeLevel(LevelsControllerOpenWorld& c) {
        int found = -1;
        for (int i = 0; i < kLevels; ++i) {
            if (level(c, i).gameObject().activeSelf()) found = found == -1 ? i : -2;
        }
        return found;
    }
    // The fallback -99 tells a missing key from a stored 0.
    int savedLevel() { return engine.prefs().getInt("OpenWorldLevelNumber", -99); }

    GameController* hub = nullptr;
    GameObject* camera = nullptr;
    std::vector<int> starts;
    std::vector<int> completions;
    bool playerShownAtStart = true;
};

TEST_F(LevelsControllerOpenWorldTest,
       TwoSecondsAfterTheStartTheSavedLevelComesOnAndANumberOutsideTheListMeansLevelZero) {
    struct Case {
        std::optional<int> stored;
        int level;
        std::optional<int> storedAfter;
    };
    // Valid indices are 0 to 2. A missing key starts level 0 and stays missing, while 3 and -1
    // start level 0 and are overwritten with 0.
    for (const Case c : {Case{std::nullopt, 0, std::nullopt}, Case{2, 2, 2}, Case{3, 0, 0}, Case{-1, 0, 0}}) {
        engine.prefs().deleteAll();
        starts.clear();
        if (c.stored) engine.prefs().setInt("OpenWorldLevelNumber", *c.stored);
        LevelsControllerOpenWorld& levels = makeLevels();
        EXPECT_EQ(activeLevel(levels), -1) << "every level is off at creation";
        frames(1);
        // One frame and 1.95 s come to just under the two seconds; the 0.1 s below crosses them.
        seconds(1.95);
        EXPECT_EQ(activeLevel(levels), -1);
        seconds(0.1);
        EXPECT_EQ(activeLevel(levels), c.level) << c.stored.value_or(-99);
        EXPECT_EQ(levels.currentLevel, c.level);
        EXPECT_EQ(engine.prefs().hasKey("OpenWorldLevelNumber"), c.storedAfter.has_value());
        EXPECT_EQ(savedLevel(), c.storedAfter.value_or(-99));
        frames(1);
        EXPECT_EQ(starts, std::vector<int>{c.level}) << "the level's first frame runs its start response";
        // The old town has to go before the next case, or its levels and listeners would remain
        // beside the new ones.
        engine.destroy(&levels.gameObject());
        for (auto& l : levels.allLevelsOpenWorld) engine.destroy(&l->gameObject());
        frames(1);
    }
}

TEST_F(LevelsControllerOpenWorldTest, TheStartHidesThePlayerUntilALaterStartThisLevelPlacesThemAndTheCamera) {
    LevelsControllerOpenWorld& levels = makeLevels();
    // A start called from inside the start response is undone by the hiding that follows.
    levels.allLevelsOpenWorld[0]->onLevelStartEvent.addListener(
        [&] { levels.allLevelsOpenWorld[0]->startThisLevel(); });
    seconds(2.1);
    // The response saw the player visible, yet the player is hidden once the start is over.
    EXPECT_TRUE(playerShownAtStart);
    EXPECT_FALSE(player().activeSelf());

    LevelOpenWorld& first = level(levels, 0);
    first.startThisLevel();
    EXPECT_TRUE(player().activeSelf());
    const Transform& spot = first.posForPlayer->transform();
    EXPECT_EQ(player().transform().position(), spot.position());
    EXPECT_EQ(player().transform().rotation(), spot.rotation());
    // The rig faces the spot's way from its place behind the player.
    FollowCamera& rig = *camera->getComponent<FollowCamera>();
    EXPECT_NEAR(rig.heading(), 45.0f, 1e-3f);
    // The rig has to sit at its full offset from the spot already, without any frame in which to
    // glide there.
    EXPECT_NEAR(Vector3::distance(camera->transform().position(), spot.position()), rig.offset.magnitude(), 1e-3f);
    EXPECT_EQ(hub->playerStartPos, spot.position());
}

TEST_F(LevelsControllerOpenWorldTest, ATargetOfThreeWithFourDefeatsCompletesOnceThreeSecondsAfterTheThird) {
    LevelsControllerOpenWorld& levels = makeLevels(3);
    seconds(2.1);
    LevelOpenWorld& first = level(levels, 0);
    first.countEnemiesKilled();
    first.countEnemiesKilled();
    // Four seconds is longer than the completion delay, so two defeats out of three have clearly
    // started nothing.
    seconds(4.0);
    EXPECT_TRUE(completions.empty());
    first.countEnemiesKilled();
    seconds(1.0);
    first.countEnemiesKilled();
    // Now 2.9 s after the third defeat; the 0.2 s below brings it to 3.1 s. The fourth defeat, one
    // second later, must not push the completion back.
    seconds(1.9);
    EXPECT_TRUE(completions.empty());
    seconds(0.2);
    EXPECT_EQ(completions, std::vector<int>{0});
    EXPECT_EQ(savedLevel(), 1);
    EXPECT_TRUE(PlayerPrefsManager::getLevelUnlockStatus(1));

    // The fourth defeat's completion, and any direct one, change nothing more.
    seconds(1.5);
    levels.completeCurrentLevel();
    first.completeLevel();
    EXPECT_EQ(completions, std::vector<int>{0});
    EXPECT_EQ(savedLevel(), 1);
    EXPECT_FALSE(PlayerPrefsManager::getLevelUnlockStatus(2));
    EXPECT_EQ(first.enemyKilledCounter, 4) << "later defeats are still counted";
}

TEST_F(LevelsControllerOpenWorldTest, CompletionAdvancesTheStoredNumberRatherThanTheLevelsOwnIndex) {
    engine.prefs().setInt("OpenWorldLevelNumber", 1);
    LevelsControllerOpenWorld& levels = makeLevels();
    seconds(2.1);
    engine.prefs().setInt("OpenWorldLevelNumber", 2);  // written meanwhile by another road
    level(levels, 1).countEnemiesKilled();
    seconds(3.1);
    EXPECT_EQ(completions, std::vector<int>{1});
    // Level 1 was played, but the key held 2 at completion, so 2 + 1 is saved and unlocked, even
    // though the town has no level 3.
    EXPECT_EQ(savedLevel(), 3);
    EXPECT_TRUE(PlayerPrefsManager::getLevelUnlockStatus(3));
}

TEST_F(LevelsControllerOpenWorldTest, AnEmptyCampaignStartsNothingWithOneLine) {
    GameObject& object = engine.createObject("LevelsController");
    auto& levels = object.addComponent<LevelsControllerOpenWorld>();
    seconds(2.1);
    EXPECT_TRUE(Log::contains("no level 0 among 0"));
    // The delayed start has logged its line already; completing with an empty list adds the second
    // and does not index into the list.
    levels.completeCurrentLevel();
    EXPECT_EQ(Log::count("no level 0 among 0"), 2u);
}

TEST_F(LevelsControllerOpenWorldTest, TheResultsButtonsRestartTheTownAndAskForTheDoubledReward) {
    LevelsControllerOpenWorld& levels = makeLevels();
    auto& ads = engine.createObject("AdsShower_I").addComponent<AdsShower_I>();
    levels.watchAdToDoubleTheReward();
    // Asking for the ad only sets the reward number on the shower; the scene change belongs to
    // nextLevel().
    EXPECT_EQ(ads.rewardNo, 5);
    EXPECT_FALSE(hub->sceneChangeUnderway());
    levels.nextLevel();
    EXPECT_TRUE(hub->sceneChangeUnderway());
}

// ---- the pause menu's bar ----

class PauseBarTest : public LevelsControllerOpenWorldTest {
protected:
    void SetUp() override {
        // The base part creates the hub that the slider and label are attached to. GoogleTest runs
        // only the most derived SetUp, so it has to be called here.
        LevelsControllerOpenWorldTest::SetUp();
        GameObject& barObject = engine.createObject("ProgressSlider");
        bar = &barObject.addComponent<Slider>();
        bar->setRange(0.0f, 10.0f);
        label = &engine.createObject("ProgressPercentageText").addComponent<Text>();
        hub->progressSlider = bar;
        hub->progressPercentageText = label;
    }
    Slider* bar = nullptr;
    Text* label = nullptr;
};

TEST_F(PauseBarTest, PausingTwiceWithinTheDelayRunsTheBarOnceFromZeroToTheLevelInPlay) {
    engine.prefs().setInt("OpenWorldLevelNumber", 2);
    LevelsControllerOpenWorld& levels = makeLevels();
    seconds(2.1);
    // The stored number is still 2, so a bar that ends at 3 is not showing the saved value.
    levels.currentLevel = 3;
    bar->setValue(7.0f);

    hub->pauseMenu();
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_FALSE(label->gameObject().activeSelf());
    seconds(0.1);
    hub->pauseMenu();
    // This is 0.24 s after the first pause and 0.14 s after the second. The run seen below starts
    // less than 0.19 s after its pause, so an uncancelled first run would be moving by now.
    seconds(0.14);
    EXPECT_EQ(bar->value(), 0.0f) << "the first pause's run was called off";
    EXPECT_FALSE(label->gameObject().activeSelf());
    seconds(0.05);
    EXPECT_GT(bar->value(), 0.0f);
    EXPECT_LT(bar->value(), 3.0f);
    // At 0.31 s after the second pause the bar has arrived, and only then is the label shown.
    seconds(0.12);
    EXPECT_EQ(bar->value(), 3.0f);
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(engine.clock().timeScale(), 1.0f) << "pausing leaves the time scale alone";
}

TEST_F(PauseBarTest, APauseDuringARunStartsTheBarAgainAndTheLabelWaitsForTheNewRun) {
    LevelsControllerOpenWorld& levels = makeLevels();
    seconds(2.1);
    levels.currentLevel = 2;
    hub->pauseMenu();
    seconds(0.2);
    // The second pause must fall inside a moving run; otherwise this would repeat the test above.
    ASSERT_GT(bar->value(), 0.0f);
    hub->pauseMenu();
    EXPECT_EQ(bar->value(), 0.0f);
    seconds(0.1);
    // The new pause has its own delay, so the bar rests at zero instead of going on from where it
    // was.
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_FALSE(label->gameObject().activeSelf());
    seconds(0.2);
    EXPECT_EQ(bar->value(), 2.0f);
    EXPECT_TRUE(label->gameObject().activeSelf());
}

// ---- saved level keys ----

TEST(PlayerPrefsManagerTest, LevelKeysReadTheirDefaultsAndAnyNonZeroUnlocks) {
    // No fixture here: the static calls take no engine, yet they read and write this one's store,
    // so it must exist before the first of them.
    Engine engine;
    EXPECT_EQ(PlayerPrefsManager::getOpenWorldLevelNumber(), 0);
    EXPECT_FALSE(PlayerPrefsManager::getLevelUnlockStatus(4));
    // A stored 2 counts as unlocked although the setter writes 1. The level number is appended
    // straight to the key, so 12 gives "...Unlocked12".
    engine.prefs().setInt("OpenWorldLevelNumberUnlocked4", 2);
    EXPECT_TRUE(PlayerPrefsManager::getLevelUnlockStatus(4));
    PlayerPrefsManager::setLevelUnlockStatus(12);
    EXPECT_EQ(engine.prefs().getInt("OpenWorldLevelNumberUnlocked12"), 1);
    PlayerPrefsManager::setOpenWorldLevelNumber(5);
    EXPECT_EQ(PlayerPrefsManager::getOpenWorldLevelNumber(), 5);
    EXPECT_EQ(PlayerPrefsManager::getOpenWorldUnlockedLevelNumber(), 0) << "nothing writes the bare key";
    engine.prefs().setInt("OpenWorldLevelNumberUnlocked", 3);
    EXPECT_EQ(PlayerPrefsManager::getOpenWorldUnlockedLevelNumber(), 3);
}

}  // namespace
}  // namespace ot::test
