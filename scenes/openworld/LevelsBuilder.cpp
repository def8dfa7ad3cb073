#include "scenes/openworld/LevelsBuilder.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/SceneChannels.h"
#include "scenes/openworld/PauseMenuBuilder.h"
#include "scenes/openworld/RewardOffersBuilder.h"
#include "scenes/templates/PlacedObject.h"
#include "scenes/templates/StreetEnemyTemplates.h"

namespace {

constexpr int kMostEnemies = 3;

struct LevelPlan {
    const char* objective;
    ot::Vector3 spot;
    float heading;
    int enemies;
    // Where the level's street enemies wait, out of the lock-on's and their own notice's reach from
    // the start spot: the player goes to them.
    std::array<ot::Vector3, kMostEnemies> enemySpots;
};

// The first level starts where the player is created, so a town entered for the first time shows no
// jump; the others lie further out.
const std::array<LevelPlan, kTownLevelCount> kLevels{{
    {"Beat the street thug by the spawn.", {12.0f, 0.0f, -4.0f}, 90.0f, 1, {{{12.0f, 0.0f, 16.0f}}}},
    {"Clear the two brawlers at the market.",
     {40.0f, 0.0f, 18.0f},
     180.0f,
     2,
     {{{40.0f, 0.0f, -2.0f}, {44.0f, 0.0f, -2.0f}}}},
    {"Take down the three at the docks.",
     {-30.0f, 0.0f, 42.0f},
     0.0f,
     3,
     {{{-30.0f, 0.0f, 62.0f}, {-26.0f, 0.0f, 62.0f}, {-34.0f, 0.0f, 62.0f}}}},
}};

// Each defeat counts toward the level; the enemies are switched on and off with their level.
void buildLevelEnemies(ot::Engine& engine, int index, const LevelPlan& plan, LevelOpenWorld& level) {
    for (int i = 0; i < plan.enemies; ++i) {
        const std::string name = "Level" + std::to_string(index) + "Enemy" + std::to_string(i + 1);
        ot::GameObject& enemy = buildStreetEnemy(engine, name, plan.enemySpots[static_cast<std::size_t>(i)]);
        enemy.transform().setParent(&level.transform());
        if (auto* ai = enemy.getComponent<ot::EnemyMeleeAI>()) {
            ai->onDead.wire(level, "countEnemiesKilled");
        } else {
            ot::Log::error("LevelsBuilder: " + name + " has no EnemyMeleeAI; its defeat does not count");
        }
    }
}

// Raised by the level in play at its start; the level's own listener places the player once the
// start has run, the only moment a placement is not undone.
constexpr const char* kLevelStartedChannel = "levelStartedEvent";

ot::GameObject& buildResultsPanel(ot::Engine& engine, LevelsControllerOpenWorld& levels) {
    ot::GameObject& panel = engine.createObject("LevelResultsPanel");
    ot::Widgets::label(engine, "ResultsTitle", panel, "Level complete!");
    ot::Widgets::label(engine, "ResultsText", panel, "The street is yours. On to the next one.");
    ot::Widgets::button(engine, "NextLevelButton", panel, "Next Level").onClick.wire(levels, "nextLevel");
    ot::Widgets::button(engine, "DoubleRewardButton", panel, "Double Reward")
        .onClick.wire(levels, "watchAdToDoubleTheReward");
    panel.setActive(false);
    return panel;
}

LevelOpenWorld& buildLevel(ot::Engine& engine, int index, const LevelPlan& plan, GameEvent& started,
                           ot::GameObject& results) {
    ot::GameObject& object = engine.createObject("Level" + std::to_string(index));
    auto& level = object.addComponent<LevelOpenWorld>();
    level.totalEnemiesToKill = plan.enemies;

    ot::GameObject& spot = placedObject(engine, "PlayerSpot", object, plan.spot, plan.heading);
    level.posForPlayer = &spot;

    level.onLevelStartEvent.wire(level, "showNotificationMsg", std::string(plan.objective));
    level.onLevelStartEvent.wire(started, "Raise");
    auto& placement = SceneChannels::listen(engine.createObject("LevelStartListener", &object), started);
    placement.delay = true;
    placement.delayTime = 0.0f;
    placement.toInvokeOnRaise.wire(level, "startThisLevel");

    level.onLevelCompleteEvent.wire(results, "setActive", true);
    buildLevelEnemies(engine, index, plan, level);
    return level;
}

}  // namespace

void buildLevelRoad(ot::Engine& engine, GameController& hub) {
    auto& levels = engine.createObject("LevelsControllerOpenWorld").addComponent<LevelsControllerOpenWorld>();
    ot::GameObject& results = buildResultsPanel(engine, levels);
    GameEvent& started = SceneChannels::channel(engine, kLevelStartedChannel);
    for (int i = 0; i < kTownLevelCount; ++i) {
        levels.allLevelsOpenWorld.push_back(
            &buildLevel(engine, i, kLevels[static_cast<std::size_t>(i)], started, results));
    }
    buildPauseMenu(engine, hub);
    if (auto* ads = engine.findObjectOfType<AdsShower_I>()) {
        buildRewardOffers(engine, *ads);
    } else {
        ot::Log::error("LevelsBuilder: no AdsShower_I in the town; no rewarded offers");
    }
}
