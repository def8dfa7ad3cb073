/*
 * Completes a town whose hub, HUD, enemies and levels are already built. It adds the wanted stars,
 * police vignette, walkers, spawn zones, chests, junkyard and prompts, and fills in the hub's
 * references to them. Much of the control runs through named channels: a component raises one, and
 * a listener on a separate, active object shows or hides a panel. The characters are made killable
 * before the level step switches the level objects off. Missing controls, channels or levels
 * controller are logged and cost just their own part.
 */
#include "scenes/openworld/WorldBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/world/JunkYard.h"
#include "game/gameplay/world/PlayerZoneTrigger.h"
#include "game/gameplay/world/TreasureChest.h"
#include "game/gameplay/world/tutorialController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/SceneChannels.h"
#include "scenes/templates/KillableCharacter.h"
#include "scenes/templates/StreetEnemyTemplates.h"

namespace {

constexpr int kStarCount = 3;
// Replaces the street enemy's own chase range for police officers.
constexpr float kPoliceChaseRange = 20.0f;
constexpr float kPromptSeconds = 4.0f;
constexpr float kAutoFightPromptDelay = 2.0f;
constexpr float kPunchesZoneRadius = 8.0f;
constexpr float kSpawnZoneRadius = 4.0f;
constexpr std::int32_t kJunkOffer = 500;

struct Spot {
    const char* name;
    ot::Vector3 position;
};

// Away from the spawn, the road the street enemies stand on and the level spots.
constexpr Spot kTraffic[] = {{"TrafficWalker1", {-30.0f, 0.0f, -30.0f}}, {"TrafficWalker2", {-34.0f, 0.0f, -26.0f}}};
constexpr Spot kChests[] = {{"TreasureChestMarket", {-22.0f, 0.0f, -4.0f}},
                            {"TreasureChestDocks", {-44.0f, 0.0f, 30.0f}}};
constexpr Spot kJunkYardSpot{"JunkYard", {20.0f, 0.0f, 34.0f}};
constexpr Spot kEnemySpawnSpot{"EnemySpawnPoint", {20.0f, 0.0f, 40.0f}};
constexpr Spot kNewEnemySpot{"NewEnemySpawnPoint", {-20.0f, 0.0f, 50.0f}};

// Ties together the channel that asks for a prompt, the panel that shows it and the member of
// tutorialController that holds the channel. The member pointer lets one loop fill all the fields
// without naming them.
struct Prompt {
    const char* channel;
    const char* panel;
    const char* text;
    ot::Ref<GameEvent> tutorialController::*field;
};

// The one table behind both the panels and the levels' controllers, so a new prompt needs one row
// here. The controller's show method still has to be wired to an event in buildLevelTutorials.
const std::array<Prompt, 6> kPrompts{{
    {"PlayerMoveTutorial", "MoveTutorialPrompt", "Move with the stick to walk around the town.",
     &tutorialController::PlayerMoveTutorial},
    {"punchesTutorial", "PunchesTutorialPrompt", "Hold Punch or Kick to fight.", &tutorialController::punchesTutorial},
    {"autoFightTutorial", "AutoFightTutorialPrompt", "Tap Auto Fight to let your fists do the work.",
     &tutorialController::autoFightTutorial},
    {"miniMapTutorial", "MiniMapTutorialPrompt", "The mini-map shows where to go.",
     &tutorialController::miniMapTutorial},
    {"sniperZoomTutorial2", "SniperZoomTutorialPrompt", "Slide to zoom the sniper scope.",
     &tutorialController::sniperZoomTutorial2},
    {"flyingBoostTutorial", "FlyingBoostTutorialPrompt", "Boost to fly over the rooftops.",
     &tutorialController::flyingBoostTutorial},
}};

void buildStarsAndVignette(ot::Engine& engine, GameController& hub) {
    ot::GameObject& stars = engine.createObject("WantedStars");
    // Cleared first, so the list holds just these three stars, in the order in which they are
    // made.
    hub.starsList.clear();
    for (int i = 0; i < kStarCount; ++i) {
        ot::GameObject& star = engine.createObject("Star" + std::to_string(i + 1), &stars);
        star.addComponent<ot::Image>().setSprite("wantedStar");
        star.setActive(false);
        hub.starsList.emplace_back(&star);
    }
    ot::GameObject& vignette = engine.createObject("PoliceVignette");
    vignette.addComponent<ot::Image>().color = ot::Color::red();
    ot::Widgets::label(engine, "PoliceVignetteText", vignette, "Police are after you!");
    // Hidden before the channels are checked, so that without them the red image does not stay on
    // the screen.
    vignette.setActive(false);
    GameEvent* show = hub.policeVignetteShowEvent.get();
    GameEvent* hide = hub.policeVignetteHideEvent.get();
    if (!show || !hide) {
        ot::Log::error("WorldBuilder: the police vignette channels are not set; no vignette");
        return;
    }
    SceneChannels::showHide(engine.createObject("PoliceVignetteListeners"), vignette, *show, *hide);
}

// Wraps the street enemy template: each character it builds gets its chase range and is made
// killable at once. That matters because buildCharacters goes over the town a single time and
// cannot reach characters spawned later. A chaseRange of 0 keeps the enemy's own range.
ot::Template killableTemplate(std::string name, float chaseRange, KillableFlags flags) {
    const ot::Template base = streetEnemyTemplate(std::move(name));
    return [base, chaseRange, flags](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& character = base(engine);
        if (auto* ai = character.getComponent<ot::EnemyMeleeAI>(); ai && chaseRange > 0.0f) ai->chaseRange = chaseRange;
        makeKillable(engine, character, flags);
        return character;
    };
}

void buildCharacters(ot::Engine& engine, GameController& hub) {
    // Everyone the other builders made is killable; the street enemies bring the police, a level's
    // own enemies do not.
    for (ot::EnemyMeleeAI* ai : engine.findObjectsOfType<ot::EnemyMeleeAI>()) {
        ot::GameObject& character = ai->gameObject();
        // Being below a LevelOpenWorld is what marks an enemy as a level's own.
        const bool inLevel = character.getComponentInParent<LevelOpenWorld>() != nullptr;
        makeKillable(engine, character, {.police = !inLevel});
    }
    for (const Spot& spot : kTraffic) {
        ot::GameObject& walker = buildStreetEnemy(engine, spot.name, spot.position);
        // With its target tag empty, a walker has no one to look for, though it is built as a
        // street enemy. The walkers are made after the loop above, so they are not made killable
        // twice.
        if (auto* ai = walker.getComponent<ot::EnemyMeleeAI>()) ai->targetTag.clear();
        makeKillable(engine, walker, {.traffic = true, .police = false});
    }
    // A defeated police officer brings no more police: the wanted level would never fall.
    hub.policeCharacters = {killableTemplate("Police", kPoliceChaseRange, {.police = false})};
    // Zero keeps the default chase range, and the empty flags keep the defaults of KillableFlags.
    hub.AllEnemies = {killableTemplate("SpawnedEnemy", 0.0f, {})};
    hub.enemies = {killableTemplate("SpotEnemy", 0.0f, {})};
    hub.particleCash = [](ot::Engine& engine) -> ot::GameObject& { return engine.createObject("CashParticle"); };
}

// Returns the trigger so that the caller can wire onPlayerEnter straight away. With no parent
// given, the zone is a root object.
PlayerZoneTrigger& zone(ot::Engine& engine, const Spot& spot, float radius, ot::GameObject* parent = nullptr) {
    ot::GameObject& object = engine.createObject(spot.name, parent);
    object.transform().setPosition(spot.position);
    auto& trigger = object.addComponent<ot::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    return object.addComponent<PlayerZoneTrigger>();
}

void buildSpawnPoints(ot::Engine& engine, GameController& hub) {
    // The two zones differ in the hub method they call; each spawns when the player walks in.
    zone(engine, kEnemySpawnSpot, kSpawnZoneRadius).onPlayerEnter.wire(hub, "createEnemy");
    zone(engine, kNewEnemySpot, kSpawnZoneRadius).onPlayerEnter.wire(hub, "createNewEnemy");
}

void buildChests(ot::Engine& engine) {
    for (const Spot& spot : kChests) {
        ot::GameObject& chest = engine.createObject(spot.name);
        chest.transform().setPosition(spot.position);
        auto& trigger = chest.addComponent<ot::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {3.0f, 2.0f, 3.0f};
        auto& anim = chest.addComponent<ot::Animation>();
        anim.addClip(TreasureChest::kOpenClip, 1.0f);
        // The clip must wait for the chest to be opened; otherwise the lid would open as the scene
        // starts.
        anim.playOnStart = false;
        auto& treasure = chest.addComponent<TreasureChest>();
        treasure.chestAnim = &anim;
        ot::Button& open = ot::Widgets::button(engine, "ChestOpenButton", chest, "Open Chest");
        open.onClick.wire(treasure, "getTreasure");
        // Hidden at first, and given to the chest as its canvas so that the chest can show it.
        open.gameObject().setActive(false);
        treasure.canvas = &open.gameObject();
    }
}

void buildJunkYard(ot::Engine& engine, GameController& hub) {
    ot::GameObject& yard = engine.createObject(kJunkYardSpot.name);
    yard.transform().setPosition(kJunkYardSpot.position);
    auto& trigger = yard.addComponent<ot::BoxCollider>();
    trigger.isTrigger = true;
    // Tall enough for a vehicle dropped in from above.
    trigger.size = {8.0f, 10.0f, 8.0f};
    yard.addComponent<JunkYard>().offer = kJunkOffer;

    ot::GameObject& panel = engine.createObject("SellAsJunkPanel");
    ot::Widgets::label(engine, "SellAsJunkTitle", panel, "Sell this vehicle as junk?");
    // Left without text here; the hub writes the price through this pointer.
    hub.offerPriceText = &ot::Widgets::label(engine, "OfferPriceText", panel);
    ot::Button& sell = ot::Widgets::button(engine, "SellAsJunkButton", panel, "Sell");
    // Selling does two things: the hub takes the offer and the panel closes. The other button just
    // closes the panel, so the vehicle is kept.
    sell.onClick.wire(hub, "AccepOffer");
    sell.onClick.wire(panel, "setActive", false);
    ot::Widgets::button(engine, "KeepVehicleButton", panel, "No Thanks").onClick.wire(panel, "setActive", false);
    panel.setActive(false);
    hub.sellAsJunkPanel = &panel;
}

// The enter button asks the hub, which levels the player before pressing; the horse call goes
// through the controls' relay, shown and hidden by the hub's channels.
void buildButtons(ot::Engine& engine, GameController& hub) {
    // The enter button is the anchor for this whole function. Without it there is no row to place
    // the horse call in, so neither button is touched.
    auto* controls = engine.findObjectOfType<UIManager>();
    ot::GameObject* enter = controls ? controls->EnterVehicleButton.get() : nullptr;
    if (!enter) {
        ot::Log::error("WorldBuilder: no enter button; the horse call and the entry stay as they are");
        return;
    }
    if (auto* button = enter->getComponent<ot::Button>()) {
        // Assigning a fresh event drops whatever the button was wired to before, so that one press
        // makes one call, to the hub.
        button->onClick = ot::WiredEvent{};
        button->onClick.wire(hub, "enterInVeh");
    }
    // Null when the enter button has no parent; the horse button is then created without one.
    ot::GameObject* row = enter->transform().parent() ? &enter->transform().parent()->gameObject() : nullptr;
    ot::Button& call = ot::Widgets::button(engine, "CallHorseButton", row, "Call Horse");
    call.onClick.wire(*controls, "callHorse");
    GameEvent* show = hub.CallHorseButtonShowEvent.get();
    GameEvent* hide = hub.CallHorseButtonHideEvent.get();
    if (show && hide) {
        SceneChannels::showHide(engine.createObject("CallHorseButtonListeners"), call.gameObject(), *show, *hide);
    } else {
        ot::Log::error("WorldBuilder: the horse-call button channels are not set; the button always shows");
    }
}

void buildPromptPanels(ot::Engine& engine) {
    ot::GameObject& root = engine.createObject("TutorialPrompts");
    // The listeners have an object of their own, because the panels are switched off most of the
    // time and could not be relied on to hear their channel.
    ot::GameObject& listeners = engine.createObject("TutorialPromptListeners");
    for (const Prompt& prompt : kPrompts) {
        ot::GameObject& panel = engine.createObject(prompt.panel, &root);
        ot::Widgets::label(engine, std::string(prompt.panel) + "Text", panel, prompt.text);
        panel.setActive(false);
        GameEvent& channel = SceneChannels::channel(engine, prompt.channel);
        SceneChannels::listen(listeners, channel).toInvokeOnRaise.wire(panel, "setActive", true);
        // A second listener on the same channel does the hiding. A prompt raised at second 10 is
        // shown at once and hidden at second 14.
        auto& hide = SceneChannels::listen(listeners, channel);
        hide.delay = true;
        hide.delayTime = kPromptSeconds;
        hide.toInvokeOnRaise.wire(panel, "setActive", false);
    }
}

// Each level carries the prompts of its number. The levels are switched off before anything of
// theirs wakes, so a level's controller is created (and becomes `instance`) when it goes on.
void buildLevelTutorials(ot::Engine& engine, LevelsControllerOpenWorld& levels) {
    for (std::size_t i = 0; i < levels.allLevelsOpenWorld.size(); ++i) {
        LevelOpenWorld* level = levels.allLevelsOpenWorld[i].get();
        // An empty entry is skipped without closing the gap, so the levels after it keep their
        // numbers.
        if (!level) continue;
        ot::GameObject& object = level->gameObject();
        object.setActive(false);
        auto& tutorial = object.addComponent<tutorialController>();
        tutorial.currentLevel = static_cast<std::int32_t>(i);
        // Asks for the channels by the same names as the prompt panels do, which is how a level's
        // controller reaches its panel.
        for (const Prompt& prompt : kPrompts) tutorial.*prompt.field = &SceneChannels::channel(engine, prompt.channel);
        // All four are called at every level's start; the controller has currentLevel to decide
        // which of them belong to its level.
        level->onLevelStartEvent.wire(tutorial, "showPlayerMoveTut");
        level->onLevelStartEvent.wire(tutorial, "showMiniMapTut");
        level->onLevelStartEvent.wire(tutorial, "showSniperZoomTut");
        level->onLevelStartEvent.wire(tutorial, "showFlyingBoostTut");
        // Near the level's first enemy: the fight prompts.
        const ot::GameObject* firstEnemy = nullptr;
        // The first child with an enemy AI wins, so the order of the level's children decides
        // where the fight zone lies.
        for (ot::Transform* child : object.transform().children()) {
            if (child->gameObject().getComponent<ot::EnemyMeleeAI>()) {
                firstEnemy = &child->gameObject();
                break;
            }
        }
        // The rest is for levels with a fight. Without an enemy among its children, a level gets
        // neither the zone nor the completion wiring below.
        if (!firstEnemy) continue;
        // The zone takes the enemy's position as it is now and does not follow it. It is a child
        // of the level, so it is active just while the level is.
        PlayerZoneTrigger& fight =
            zone(engine, {"FightTutorialZone", firstEnemy->transform().position()}, kPunchesZoneRadius, &object);
        fight.onPlayerEnter.wire(tutorial, "showPunchesTut");
        fight.onPlayerEnter.wire(tutorial, "showAutoFightTut", kAutoFightPromptDelay);
        // Won: the level controller's object goes off, and the police may come.
        level->onLevelCompleteEvent.wire(levels.gameObject(), "setActive", false);
    }
}

}  // namespace

// Needs the hub with its vignette and horse-call channels set, and the enemies and levels in
// place, since each step looks up what is there at that moment. Keep buildCharacters ahead of
// buildLevelTutorials, which switches the levels off.
void buildWorld(ot::Engine& engine, GameController& hub) {
    buildStarsAndVignette(engine, hub);
    buildCharacters(engine, hub);
    buildSpawnPoints(engine, hub);
    buildChests(engine);
    buildJunkYard(engine, hub);
    buildButtons(engine, hub);
    buildPromptPanels(engine);
    if (auto* levels = engine.findObjectOfType<LevelsControllerOpenWorld>()) {
        buildLevelTutorials(engine, *levels);
    } else {
        ot::Log::error("WorldBuilder: no LevelsControllerOpenWorld; no tutorial prompts");
    }
}
