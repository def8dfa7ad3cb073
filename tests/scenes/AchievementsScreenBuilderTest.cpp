/*
 * Builds the achievements screen through its menu scene and works it by its buttons, as a player
 * would. The controller outlives the menu, so the tests also go to a town scene and back and check
 * that one controller remains and that the newly built menu button opens it. Other tests cover the
 * list of achievement ids and the pause behind the rank screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/achievements/AchievementController.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "platform/feedback/AchievementDisplayItem.h"
#include "platform/feedback/AchievementStore.h"
#include "scenes/menu/AchievementsScreenBuilder.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr int kMenu = 40;
constexpr int kTown = 41;

class AchievementsScreenBuilderTest : public EngineFixture {
protected:
    // Only the builders are registered here. A test that needs a screen has to load the scene
    // itself.
    AchievementsScreenBuilderTest() {
        engine.scenes().registerScene(kMenu, "Menu", [](Engine& e) { buildAchievementsScreen(e); });
        engine.scenes().registerScene(kTown, "Town", [](Engine& e) { e.createObject("Town"); });
    }
    void load(int index) {
        engine.scenes().loadScene(index);
        // Gives the load and the first frame of the new objects time to run before anything is
        // looked up.
        frames(2);
    }
    // Looked up anew on each call, because a reloaded menu has a new button and a kept reference
    // would point to the old one.
    Button& openButton() {
        GameObject* object = engine.findActive("AchievementsButton");
        EXPECT_NE(object, nullptr);
        return *object->getComponent<Button>();
    }
    // Counts rows that are there to stay. A row marked for destruction may still hang under the
    // spawn point, and counting it would make a refilled list look too long.
    static std::size_t liveRows(const AchievementController& c) {
        std::size_t n = 0;
        for (Transform* t : c.spawnPoint->transform().children()) {
            if (!t->gameObject().marked() && t->gameObject().getComponent<AchievementDisplayItem>()) ++n;
        }
        return n;
    }
};

TEST_F(AchievementsScreenBuilderTest, DefinesTheIdsTheGameplayReports) {
    std::vector<std::string> ids;
    for (const auto& a : gameAchievementDefinitions(engine).achievements) ids.push_back(a.id);
    // The order counts as well as the content, and the numbering has gaps: there is no id2 and no
    // id9.
    EXPECT_EQ(ids, (std::vector<std::string>{"id1", "id3", "id4", "id5", "id6", "id7", "id8", "id10", "id11", "id12",
                                             "id13"}));
    gameAchievementDefinitions(engine);
    // Asking again must not append the entries a second time, so after several calls there are
    // still 11.
    EXPECT_EQ(gameAchievementDefinitions(engine).achievements.size(), 11u);
}

TEST_F(AchievementsScreenBuilderTest, TheMenuButtonOpensAndFillsTheScreen) {
    load(kMenu);
    AchievementController* screen = AchievementController::Instance.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->RanksList.size(), static_cast<std::size_t>(kAchievementRankCount));
    EXPECT_EQ(screen->rankSprites.size(), static_cast<std::size_t>(kAchievementRankCount));
    EXPECT_FALSE(screen->achievementPanel->activeSelf());
    // The store is filled when the menu loads, before the screen is first opened; the rows are
    // checked only after the click.
    EXPECT_EQ(AchievementStore::of(engine).achievements().size(), 11u);

    ASSERT_TRUE(openButton().click());
    EXPECT_TRUE(screen->achievementPanel->activeInHierarchy());
    EXPECT_EQ(liveRows(*screen), 11u);

    // Looked up after opening, since findActive does not find objects inside a closed panel.
    GameObject* close = engine.findActive("CloseButton");
    ASSERT_NE(close, nullptr);
    close->getComponent<Button>()->click();
    EXPECT_FALSE(screen->achievementPanel->activeSelf());
}

TEST_F(AchievementsScreenBuilderTest, TheScreenSurvivesIntoTheTownAndAReloadedMenuOpensTheSurvivor) {
    load(kMenu);
    AchievementController* first = AchievementController::Instance.get();
    openButton().click();
    load(kTown);
    ASSERT_EQ(AchievementController::Instance.get(), first);
    EXPECT_EQ(liveRows(*first), 11u);
    // Closed by hand, so that the panel being open at the end can only come from the new menu's
    // button.
    first->achievementPanel->setActive(false);

    load(kMenu);
    EXPECT_EQ(AchievementController::Instance.get(), first);
    // The second menu load runs the builder again, yet the first controller stays the only one.
    EXPECT_EQ(engine.findObjectsOfType<AchievementController>().size(), 1u);
    openButton().click();
    EXPECT_TRUE(first->achievementPanel->activeSelf());
    // Opening fills the list again. After this frame there must be 11 rows, not the old and new
    // ones together.
    frames(1);
    EXPECT_EQ(liveRows(*first), 11u);
}

TEST_F(AchievementsScreenBuilderTest, TheRankScreenContinueButtonRestartsGameTime) {
    load(kMenu);
    AchievementController* screen = AchievementController::Instance.get();
    screen->setPlayerRank(2);
    // Showing the rank screen stops game time, and the Continue button has to set it going again
    // as well as close the panel. If it only closed it, the game would stay frozen.
    screen->showRankUpgradedScreen();
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
    GameObject* proceed = engine.findActive("ContinueButton");
    ASSERT_NE(proceed, nullptr);
    proceed->getComponent<Button>()->click();
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_FALSE(screen->rankUpgradedPanel->activeSelf());
}

}  // namespace
}  // namespace ot::test
