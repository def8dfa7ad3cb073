#include "scenes/openworld/OpenWorldScene.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/openworld/HudBuilder.h"
#include "scenes/openworld/HubServicesBuilder.h"
#include "scenes/templates/PlayerTemplates.h"

namespace {

const ot::Vector3 kSpawnPosition{12.0f, 0.0f, -4.0f};
constexpr float kSpawnHeading = 90.0f;
// How long the loading screen covers the start of the scene.
constexpr float kStartupCoverSeconds = 2.0f;

GameEvent& channel(ot::Engine& engine, const std::string& name) {
    return engine.assets().getOrCreate<GameEvent>(name);
}

GameEventListenerVornicEvent& listen(ot::GameObject& object, GameEvent& event) {
    auto& listener = object.addComponent<GameEventListenerVornicEvent>();
    listener.listener.Event = &event;
    return listener;
}

ot::GameObject& buildLoadingScreen(ot::Engine& engine) {
    ot::GameObject& screen = engine.createObject("LoadingScreen");
    screen.addComponent<ot::Image>().color = ot::Color::black();
    engine.createObject("LoadingText", &screen).addComponent<ot::Text>().setText("Loading...");
    screen.setActive(false);
    return screen;
}

// Listeners come before the hub, so they are registered when the hub raises at its creation.
void buildLoadingListeners(ot::Engine& engine, ot::GameObject& loadingScreen) {
    ot::GameObject& listeners = engine.createObject("LoadingScreenListeners");
    listen(listeners, channel(engine, "showLoadingEvent")).toInvokeOnRaise.wire(loadingScreen, "setActive", true);
    listen(listeners, channel(engine, "hideLoadingEvent")).toInvokeOnRaise.wire(loadingScreen, "setActive", false);

    // Lifts the loading screen once, a while after the scene's start, then stops listening.
    ot::GameObject& cover = engine.createObject("StartupLoadingCover");
    auto& lift = listen(cover, channel(engine, "showLoadingEvent"));
    lift.delay = true;
    lift.delayTime = kStartupCoverSeconds;
    lift.toInvokeOnRaise.wire(channel(engine, "hideLoadingEvent"), "Raise");
    lift.toInvokeOnRaise.wire(cover, "setActive", false);
}

ot::Ref<ot::Image> settingsButton(ot::Engine& engine, ot::GameObject& panel, const char* name, const char* label,
                                  GameController& hub, const char* method, ot::Value argument) {
    ot::GameObject& object = engine.createObject(name, &panel);
    ot::Image& image = object.addComponent<ot::Image>();
    object.addComponent<ot::ShineEffect>().setEnabled(false);
    object.addComponent<ot::Button>().onClick.wire(hub, method, std::move(argument));
    engine.createObject("Text", &object).addComponent<ot::Text>().setText(label);
    return &image;
}

void buildSettingsPanel(ot::Engine& engine, GameController& hub) {
    ot::GameObject& panel = engine.createObject("SettingsPanel");
    engine.createObject("Title", &panel).addComponent<ot::Text>().setText("Settings");
    hub.lowButtonImg = settingsButton(engine, panel, "LowQualityButton", "Low", hub, "changeQuality", 0);
    hub.mediumButtonImg = settingsButton(engine, panel, "MediumQualityButton", "Medium", hub, "changeQuality", 1);
    hub.highButtonImg = settingsButton(engine, panel, "HighQualityButton", "High", hub, "changeQuality", 2);
    hub.soundOnImg = settingsButton(engine, panel, "SoundOnButton", "Sound On", hub, "SoundOn", true);
    hub.soundOffImg = settingsButton(engine, panel, "SoundOffButton", "Sound Off", hub, "SoundOn", false);
}

void wireHubChannels(ot::Engine& engine, GameController& hub) {
    hub.showPlayerUiEvent = &channel(engine, "showPlayerUiEvent");
    hub.showLoadingEvent = &channel(engine, "showLoadingEvent");
    hub.hideLoadingEvent = &channel(engine, "hideLoadingEvent");
    hub.CallHorseButtonHideEvent = &channel(engine, "CallHorseButtonHideEvent");
    hub.CallHorseButtonShowEvent = &channel(engine, "CallHorseButtonShowEvent");
    hub.swordTrailEnableEvent = &channel(engine, "swordTrailEnableEvent");
    hub.swordTrailDisableEvent = &channel(engine, "swordTrailDisableEvent");
    hub.handTrailEnableEvent = &channel(engine, "handTrailEnableEvent");
    hub.handTrailDisableEvent = &channel(engine, "handTrailDisableEvent");
    hub.footTrailEnableEvent = &channel(engine, "footTrailEnableEvent");
    hub.footTrailDisableEvent = &channel(engine, "footTrailDisableEvent");
    hub.playerRevicedSucessfully = &channel(engine, "playerRevicedSucessfully");
    hub.policeVignetteShowEvent = &channel(engine, "policeVignetteShowEvent");
    hub.policeVignetteHideEvent = &channel(engine, "policeVignetteHideEvent");
}

GameController& buildHub(ot::Engine& engine) {
    ot::GameObject& spawn = engine.createObject("PlayerSpawnPoint");
    spawn.transform().setPosition(kSpawnPosition);
    spawn.transform().setEulerAngles({0.0f, kSpawnHeading, 0.0f});

    ot::GameObject& music = engine.createObject("BgActionMusic");
    auto& source = music.addComponent<ot::AudioSource>();
    source.setClip("bgActionMusic");
    source.loop = true;

    GameController& hub = engine.createObject("GameController").addComponent<GameController>();
    hub.playerInsTransform = &spawn;
    hub.bgActionMusic = &source;
    hub.AllPlayers = playableCharacterTemplates();
    wireHubChannels(engine, hub);
    return hub;
}

}  // namespace

void buildOpenWorldScene(ot::Engine& engine) {
    ot::GameObject& loadingScreen = buildLoadingScreen(engine);
    buildLoadingListeners(engine, loadingScreen);
    GameController& hub = buildHub(engine);
    buildSettingsPanel(engine, hub);
    buildHud(engine);
    buildHubServices(engine, hub);
}

void registerOpenWorldScene(ot::Engine& engine) {
    engine.scenes().registerScene(kOpenWorldSceneIndex, "OpenWorld", buildOpenWorldScene);
}
