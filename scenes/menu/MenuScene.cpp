/*
 * Registers the menu under its scene index and fills the scene when its builder is run. The ad
 * manager is created first, then the consent and analytics objects, and last the menu with the two
 * screens that hang on it.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/InitSV.h"
#include "game/ads/UmpManagerz.h"
#include "game/events/GameEvent.h"
#include "scenes/menu/AchievementsScreenBuilder.h"
#include "scenes/menu/CharacterShopBuilder.h"
#include "scenes/menu/MainMenuBuilder.h"
#include "scenes/templates/AdRewardLink.h"

namespace {

// The ads set-up of the game: both banners, the service's sample ad unit ids.
void buildAdsManager(ot::Engine& engine) {
    auto& ads = engine.createObject("AdsCallerManager").addComponent<AdsCallerManager>();
    ads.UseBanner = true;
    ads.Use2ndBannerBool = true;
    ads.useTestIDs = true;
    ads.onRewardVideoCompleted.wire(rewardVideoCompletedChannel(engine), "Raise");
}

}  // namespace

void buildMenuScene(ot::Engine& engine) {
    buildAdsManager(engine);
    engine.createObject("UmpManager").addComponent<UmpManagerz>();
    engine.createObject("Analytics").addComponent<InitSV>();
    // The shop and the achievements screen both take this controller, so the menu has to be built
    // before either of them.
    MainMenuController& menu = buildMainMenu(engine);
    buildCharacterShop(engine, menu);
    buildAchievementsScreen(engine, menu);
}

void registerMenuScene(ot::Engine& engine) {
    engine.scenes().registerScene(kMenuSceneIndex, "MainMenu", buildMenuScene);
}
