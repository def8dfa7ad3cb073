/*
 * Checks that the menu scene and the town agree on their data: the shop's character lists against
 * the players the town can create, and the level cards against the town's levels. Both tests load
 * the menu first, take the counts they need from it, then load the town in the same engine and
 * compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/menu/CharacterSelection.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "scenes/SceneCatalog.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class MenuSceneTest : public EngineFixture {
protected:
    MenuSceneTest() { registerScenes(engine); }
    void load(int index) {
        engine.scenes().loadScene(index);
        frames(2);
    }
};

// Every index the shop can store is a character the town can create, and the menu has a card for
// every level of the town.
TEST_F(MenuSceneTest, TheShopAndTheSelectorMatchTheTownIndexForIndex) {
    load(kMenuSceneIndex);
    const CharacterSelection& shop = *engine.findObjectOfType<CharacterSelection>();
    const std::size_t characters = shop.charactersPrefab.size();
    EXPECT_EQ(shop.charactersPrices.size(), characters);
    EXPECT_EQ(shop.characterNames.size(), characters);
    EXPECT_EQ(shop.charactersPrices.front(), 0);
    // The counts are copied into locals because the menu's own objects are not there to read once
    // the town has been loaded over it.
    const std::size_t cards = MainMenuController::instance->levelsList.size();
    EXPECT_EQ(MainMenuController::instance->barsList.size(), cards);

    load(kOpenWorldSceneIndex);
    EXPECT_EQ(GameController::instance->AllPlayers.size(), characters);
    EXPECT_EQ(LevelsControllerOpenWorld::instance->allLevelsOpenWorld.size(), cards);
}

TEST_F(MenuSceneTest, EveryCharacterTheShopCanStoreIsCreatedInTheTown) {
    load(kMenuSceneIndex);
    const int characters = static_cast<int>(engine.findObjectOfType<CharacterSelection>()->charactersPrefab.size());
    for (int index = 0; index < characters; ++index) {
        // The index is stored before the load, since the town chooses its character from this key
        // as it starts.
        engine.prefs().setInt("SelectedPlayer", index);
        load(kOpenWorldSceneIndex);
        ASSERT_TRUE(GameController::instance->Player) << index;
        // A created player alone would not show that the stored index was accepted, so the log
        // must also be free of this message.
        EXPECT_FALSE(Log::contains("is not one of the")) << index;
    }
}

}  // namespace
}  // namespace ot::test
