/*
 * Assembles the open world and registers that assembly under the scene's index. The loading screen
 * and its listeners come first, then the hub, then the builders, several of which wire their
 * objects to the hub. Parts that hold no pointers to each other meet through event channels looked
 * up by name, so the same string must be used on both sides. The order of calls in the scene
 * builder matters: some steps search for objects that earlier steps have made.
 */
#include "scenes/openworld/OpenWorldScene.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "scenes/SceneChannels.h"
#include "scenes/openworld/CameraRigBuilder.h"
#include "scenes/openworld/DayNightBuilder.h"
#include "scenes/openworld/FightBuilder.h"
#include "scenes/openworld/FightingRoomBuilder.h"
#include "scenes/openworld/HazardsBuilder.h"
#include "scenes/openworld/HookTargetsBuilder.h"
#include "scenes/openworld/HorsesBuilder.h"
#include "scenes/openworld/HubServicesBuilder.h"
#include "scenes/openworld/HudBuilder.h"
#include "scenes/openworld/LevelsBuilder.h"
#include "scenes/openworld/PhoneBuilder.h"
#include "scenes/openworld/RaceBuilder.h"
#include "scenes/openworld/SkillsBuilder.h"
#include "scenes/openworld/StreetEnemiesBuilder.h"
#include "scenes/openworld/TasksBuilder.h"
#include "scenes/openworld/WorldBuilder.h"
#include "scenes/templates/LoadingScreen.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/SettingsButton.h"

namespace {

// The position and the heading below repeat the first level's start spot in the level table: (12,
// 0, -4) at 90 degrees. Change them together, or the player jumps when the first level places
// them.
const ot::Vector3 kSpawnPosition{12.0f, 0.0f, -4.0f};
constexpr float kSpawnHeading = 90.0f;
// How long the loading screen covers the start of the scene.
constexpr float kStartupCoverSeconds = 2.0f;

// Listeners come before the hub, so they are registered when the hub raises at its creation.
void buildLoadingListeners(ot::Engine& engine, ot::GameObject& loadingScreen) {
    // The hub is later given these same two channels under the same names, which is how its raises
    // reach the listeners built here.
    GameEvent& show = SceneChannels::channel(engine, "showLoadingEvent");
    GameEvent& hide = SceneChannels::channel(engine, "hideLoadingEvent");
    ot::GameObject& listeners = engine.createObject("LoadingScreenListeners");
    SceneChannels::showHide(listeners, loadingScreen, show, hide);

    // Lifts the loading screen once, a while after the scene's start, then stops listening.
    ot::GameObject& cover = engine.createObject("StartupLoadingCover");
    // With the show event raised at time 0, this listener answers at 2.0 s by raising the hide
    // event, and the show-hide pair above then takes the screen away.
    auto& lift = SceneChannels::listen(cover, show);
    lift.delay = true;
    lift.delayTime = kStartupCoverSeconds;
    lift.toInvokeOnRaise.wire(hide, "Raise");
    // Without this step each later loading screen would also be lifted two seconds after it
    // appeared. The cover has its own object, so switching it off leaves the show-hide listeners
    // working.
    lift.toInvokeOnRaise.wire(cover, "setActive", false);
}

void buildSettingsPanel(ot::Engine& engine, GameController& hub) {
    ot::GameObject& panel = engine.createObject("SettingsPanel");
    ot::Widgets::label(engine, "Title", panel, "Settings");
    // The last argument is the value the click passes on: 0, 1 or 2 for the quality, true or false
    // for the sound. The hub keeps what each call returns, so every result must land in the field
    // that matches its button.
    hub.lowButtonImg = settingsButton(engine, panel, "LowQualityButton", "Low", hub, "changeQuality", 0);
    hub.mediumButtonImg = settingsButton(engine, panel, "MediumQualityButton", "Medium", hub, "changeQuality", 1);
    hub.highButtonImg = settingsButton(engine, panel, "HighQualityButton", "High", hub, "changeQuality", 2);
    hub.soundOnImg = settingsButton(engine, panel, "SoundOnButton", "Sound On", hub, "SoundOn", true);
    hub.soundOffImg = settingsButton(engine, panel, "SoundOffButton", "Sound Off", hub, "SoundOn", false);
}

void wireHubChannels(ot::Engine& engine, GameController& hub) {
    // Captures the engine by reference, which is fine because the lambda is used only within this
    // call.
    auto channel = [&engine](const char* name) { return &SceneChannels::channel(engine, name); };
    hub.showPlayerUiEvent = channel("showPlayerUiEvent");
    hub.showLoadingEvent = channel("showLoadingEvent");
    hub.hideLoadingEvent = channel("hideLoadingEvent");
    hub.CallHorseButtonHideEvent = channel("CallHorseButtonHideEvent");
    hub.CallHorseButtonShowEvent = channel("CallHorseButtonShowEvent");
    hub.swordTrailEnableEvent = channel("swordTrailEnableEvent");
    hub.swordTrailDisableEvent = channel("swordTrailDisableEvent");
    hub.handTrailEnableEvent = channel("handTrailEnableEvent");
    hub.handTrailDisableEvent = channel("handTrailDisableEvent");
    hub.footTrailEnableEvent = channel("footTrailEnableEvent");
    hub.footTrailDisableEvent = channel("footTrailDisableEvent");
    // The spelling is part of the lookup key, so it can be changed only together with every place
    // that asks for this channel.
    hub.playerRevicedSucessfully = channel("playerRevicedSucessfully");
    hub.policeVignetteShowEvent = channel("policeVignetteShowEvent");
    hub.policeVignetteHideEvent = channel("policeVignetteHideEvent");
}

GameController& buildHub(ot::Engine& engine) {
    ot::GameObject& spawn = engine.createObject("PlayerSpawnPoint");
    spawn.transform().setPosition(kSpawnPosition);
    spawn.transform().setEulerAngles({0.0f, kSpawnHeading, 0.0f});

    ot::GameObject& music = engine.createObject("BgActionMusic");
    auto& source = music.addComponent<ot::AudioSource>();
    source.setClip("bgActionMusic");
    source.loop = true;

    // The component is constructed before the fields below are filled, so its constructor cannot
    // rely on the spawn point, the music or the channels.
    GameController& hub = engine.createObject("GameController").addComponent<GameController>();
    hub.playerInsTransform = &spawn;
    hub.bgActionMusic = &source;
    // These are templates and not finished objects; the player is made at run time, so builders
    // that run now have no player to wire to.
    hub.AllPlayers = playableCharacterTemplates();
    wireHubChannels(engine, hub);
    return hub;
}

}  // namespace

void buildOpenWorldScene(ot::Engine& engine) {
    ot::GameObject& loadingScreen = buildLoadingScreen(engine);
    buildLoadingListeners(engine, loadingScreen);
    // Must follow the listeners: an event the hub raises while it is being created would otherwise
    // find nobody to show the loading screen.
    GameController& hub = buildHub(engine);
    buildSettingsPanel(engine, hub);
    buildHud(engine);
    buildCameraRig(engine);
    buildHookTargets(engine);
    buildHorses(engine, hub);
    // Creates the AdsShower_I component that buildLevelRoad searches for. If the level road came
    // first, it would log an error and build no rewarded offers.
    buildHubServices(engine, hub);
    buildFight(engine);
    buildPhone(engine, hub);
    buildLevelRoad(engine, hub);
    buildStreetEnemies(engine);
    buildTasks(engine);
    buildRaces(engine, hub);
    buildDayNight(engine);
    buildFightingRoom(engine);
    buildStatsAndSkills(engine, hub);
    buildHazards(engine);
    buildWorld(engine, hub);
}

void registerOpenWorldScene(ot::Engine& engine) {
    // Passes the function without calling it, so registering the scene builds nothing yet.
    engine.scenes().registerScene(kOpenWorldSceneIndex, "OpenWorld", buildOpenWorldScene);
}
