/*
 * Builds the riding HUD first, since the later steps attach to it, then the player's horse with
 * its riders and bridge, the wild horses, the townsfolk and some scenery. A mount press goes to
 * the bridge, which swaps the characters, and then to the riders; the rider's own events show the
 * riding controls and turn the camera. The horse and the stamina controller share one sprint
 * event, taken from the assets by name.
 */
#include "scenes/openworld/HorsesBuilder.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/horses/HorseCatching.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseHealthController.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/world/LODGroupSetup.h"
#include "game/gameplay/world/ScrollingUVs.h"
#include "game/gameplay/world/customerChild_I.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/BoolEvent.h"
#include "platform/animal/Rider.h"
#include "platform/character/CharacterHealthHud.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/Rope.h"

namespace {

// Ahead of the spawn, facing the same way (+x), a short walk away.
const ot::Vector3 kHorseAt{18.0f, 0.0f, -4.0f};
constexpr float kHeading = 90.0f;
constexpr float kMountReach = 3.0f;
constexpr float kCatchRange = 5.0f;
// Local to the horse: one unit up and one behind. With the horse at (18, 0, -4) and turned to face
// +x, the point lies at (17, 1, -4).
const ot::Vector3 kAttachPoint{0.0f, 1.0f, -1.0f};

struct WildHorse {
    const char* name;
    ot::Vector3 at;
};
// One on the road ahead of the horse, one off to its side.
constexpr WildHorse kWildHorses[] = {
    {"WildHorse1", {40.0f, 0.0f, 0.0f}},
    {"WildHorse2", {30.0f, 0.0f, -25.0f}},
};

// The order is the order of the bridge slots in buildBridge, which are paired with these names by
// index.
constexpr const char* kRiderNames[] = {"HorseRider_Assassin", "HorseRider_Katana", "HorseRider_Ninja",
                                       "HorseRider_Sword"};

// Plain pointers to objects that the engine holds, so a copy of the struct refers to the same
// widgets. buildRidingHud sets each field, which is why the other builders use them without a null
// check.
struct RidingHud {
    ot::GameObject* root = nullptr;
    ot::Button* mount = nullptr;
    ot::GameObject* ridingControls = nullptr;
    ot::Button* dismount = nullptr;
    ot::Slider* stamina = nullptr;
    ot::Button* sprintOn = nullptr;
    ot::Button* sprintOff = nullptr;
};

RidingHud buildRidingHud(ot::Engine& engine) {
    RidingHud hud;
    hud.root = &engine.createObject("HorseHUD");
    hud.mount = &ot::Widgets::button(engine, "MountButton", *hud.root, "Mount");
    // The mount button is a child of the HUD root and not of the riding controls, because it has
    // to appear while those are still hidden.
    hud.mount->gameObject().setActive(false);
    hud.ridingControls = &engine.createObject("RidingControls", hud.root);
    hud.dismount = &ot::Widgets::button(engine, "DismountButton", *hud.ridingControls, "Dismount");
    hud.stamina = &engine.createObject("StaminaBar", hud.ridingControls).addComponent<ot::Slider>();
    // The bar only displays stamina; the player cannot drag it.
    hud.stamina->interactable = false;
    hud.sprintOn = &ot::Widgets::button(engine, "SprintOnButton", *hud.ridingControls, "Sprint");
    hud.sprintOff = &ot::Widgets::button(engine, "SprintOffButton", *hud.ridingControls, "Stop Sprint");
    // The two sprint buttons take turns in showing. The stamina controller receives both objects,
    // and the start shows the one that begins a sprint.
    hud.sprintOff->gameObject().setActive(false);
    hud.ridingControls->setActive(false);
    return hud;
}

// The horse keeps the address of the sprint event, so the event must outlive it; a local variable
// would not do.
ot::GameObject& buildPlayerHorse(ot::Engine& engine, ot::BoolEvent& sprint) {
    ot::GameObject& horse = engine.createObject("Horse");
    horse.transform().setPosition(kHorseAt);
    horse.transform().setEulerAngles({0.0f, kHeading, 0.0f});
    auto& animal = horse.addComponent<ot::AnimalController>();
    animal.mountReach = kMountReach;
    animal.sprintSwitch = &sprint;
    // The call of the horse leads it through this first child.
    engine.createObject("HorseAI", &horse).addComponent<ot::AnimalAIControl>().setEnabled(false);
    // Must stay after "HorseAI", which has to remain the first child. The stamina set-up in
    // buildBridge finds this point by its name, so a rename has to be made in both places.
    engine.createObject("HorseAttachPoint", &horse).transform().setLocalPosition(kAttachPoint);
    return horse;
}

// Each rider carries the player's tag and knows its horse from the start, but stays inactive until
// the bridge brings it into the world.
ot::GameObject& buildRider(ot::Engine& engine, const char* name, ot::GameObject& root, ot::AnimalController& horse) {
    ot::GameObject& rider = ot::ControllableCharacter::build(engine, name, &root);
    rider.setTag("Player");
    rider.addComponent<ot::Rider>().storedMount = &horse;
    rider.setActive(false);
    return rider;
}

void wireRider(ot::Rider& rider, PlayerAndHorseBridge& bridge, const RidingHud& hud, ot::FollowCamera* camera) {
    rider.onMount.wire(*hud.ridingControls, "setActive", true);
    // The bridge comes first on dismount, so the character on foot is back before the camera,
    // wired last, looks for the player's tag.
    rider.onDismount.wire(bridge, "setWayfootToHorseRiderPos");
    rider.onDismount.wire(*hud.ridingControls, "setActive", false);
    // Without a follow camera riding still works; only the two camera calls are dropped.
    if (!camera) return;
    // Riding, the camera follows the horse; back on foot it takes the player again by its tag.
    rider.onMount.wire(*camera, "setTarget");
    rider.onDismount.wire(*camera, "setTarget", ot::Value(ot::Ref<ot::GameObject>()));
}

// Ties the horse, the four riders, the HUD, the stamina and the lives together around the bridge,
// and gives the hub its horse. The HUD must be complete when this is called.
void buildBridge(ot::Engine& engine, GameController& hub, ot::BoolEvent& sprint, const RidingHud& hud) {
    ot::GameObject& horse = buildPlayerHorse(engine, sprint);
    auto& animal = *horse.getComponent<ot::AnimalController>();
    hub.Horse = &horse;

    ot::GameObject& ridersRoot = engine.createObject("HorseRiders");
    auto& bridge = engine.createObject("PlayerAndHorseBridge").addComponent<PlayerAndHorseBridge>();
    // Slot and name are matched by index, so index 1 puts "HorseRider_Katana" into its field. A
    // fifth name without a fifth slot would write past the end of this array.
    ot::Ref<ot::GameObject>* slots[] = {&bridge.HorseRider_Assassin, &bridge.HorseRider_Katana,
                                        &bridge.HorseRider_Ninja, &bridge.HorseRider_Sword};
    // The camera rig must already exist to be found here; otherwise this is null and wireRider
    // leaves the camera alone.
    auto* followCamera = engine.findObjectOfType<ot::FollowCamera>();

    // The mount button swaps the characters first, then the rider now in the world mounts.
    hud.mount->onClick.wire(bridge, "setHorseRiderToWayfootPos");
    for (std::size_t i = 0; i < std::size(kRiderNames); ++i) {
        ot::GameObject& rider = buildRider(engine, kRiderNames[i], ridersRoot, animal);
        *slots[i] = &rider;
        auto& seat = *rider.getComponent<ot::Rider>();
        wireRider(seat, bridge, hud, followCamera);
        // One pair of buttons serves the four riders, so a press goes out to each of their seats.
        // Wiring them after the bridge's listener keeps the swap ahead of the mounting.
        hud.mount->onClick.wire(seat, "mount");
        hud.dismount->onClick.wire(seat, "dismount");
    }
    // The event's own value switches the mount button, so it comes and goes as the rider enters
    // and leaves the horse's reach.
    animal.onRiderInReach.wire(hud.mount->gameObject(), "setActive");

    // Placed under the HUD root, so health stays visible on foot as well as in the saddle. The
    // readout finds its character by the tag that the riders carry too.
    ot::GameObject& health = engine.createObject("PlayerHealth", hud.root);
    auto& readout = health.addComponent<ot::CharacterHealthHud>();
    readout.label = "Player";
    readout.targetTag = "Player";
    readout.text = &ot::Widgets::label(engine, "PlayerHealthText", health);
    bridge.healthHud = &readout;

    auto& stamina = engine.createObject("PlayerHorseStaminaController").addComponent<PlayerHorseStaminaController>();
    stamina.setSprint = &sprint;
    stamina.staminaSlider = hud.stamina;
    stamina.sprintOnButton = &hud.sprintOn->gameObject();
    stamina.sprintOffButton = &hud.sprintOff->gameObject();
    // The result of the search is used unchecked, so buildPlayerHorse must have created the child
    // under exactly this name.
    stamina.horseAttachPoint = &horse.transform().find("HorseAttachPoint")->gameObject();
    hud.sprintOn->onClick.wire(stamina, "startSprint");
    hud.sprintOff->onClick.wire(stamina, "stopSprint");
    animal.onMovingChanged.wire(stamina, "setIsMoving");

    auto& lives = engine.createObject("HorseLives").addComponent<PlayerHorseHealthController>();
    // Under the riding controls, so the lives are seen only while those are shown.
    lives.livesText = &ot::Widgets::label(engine, "HorseLivesText", *hud.ridingControls);
}

void buildWildHorse(ot::Engine& engine, const WildHorse& wild, ot::GameObject& hudRoot) {
    ot::GameObject& horse = engine.createObject(wild.name);
    horse.transform().setPosition(wild.at);
    auto& animal = horse.addComponent<ot::AnimalController>();
    // Taking the front needs a first speed set to be there already, so the controller must bring
    // at least one with it.
    animal.speedSets.front().StartVerticalIndex = 0;
    auto& range = horse.addComponent<ot::SphereCollider>();
    range.isTrigger = true;
    // The trigger reaches 5 units around the horse, so someone walking up the road towards
    // WildHorse1 at x 40 meets it at about x 35.
    range.radius = kCatchRange;
    // The horse's name is put before its parts, giving "WildHorse1AI" and "WildHorse1Rope", so the
    // two horses' parts stay distinct in a search by name.
    auto& ai = engine.createObject(std::string(wild.name) + "AI", &horse).addComponent<ot::AnimalAIControl>();
    ai.setEnabled(false);
    ot::GameObject& ropeObject = engine.createObject(std::string(wild.name) + "Rope", &horse);
    auto& rope = ropeObject.addComponent<ot::Rope>();
    ropeObject.setActive(false);

    ot::GameObject& display = engine.createObject(std::string(wild.name) + "Catching", &hudRoot);
    ot::Widgets::label(engine, "Title", display, "Catching the wild horse");
    auto& bar = engine.createObject(std::string(wild.name) + "CatchingBar", &display).addComponent<ot::Slider>();
    bar.interactable = false;

    // Added once the AI, the rope, the display and the bar exist, since it takes a pointer to
    // each.
    auto& catching = horse.addComponent<HorseCatching>();
    catching.animalAI = &ai;
    catching.animalHorse = &animal;
    catching.ropeConnection = &rope;
    catching.HorseCatchingObject = &display;
    catching.horseCatchingSlider = &bar;
}

void buildTownsfolk(ot::Engine& engine) {
    const ot::Vector3 spots[] = {{8.0f, 0.0f, 3.0f}, {22.0f, 0.0f, -9.0f}};
    int n = 0;
    for (const ot::Vector3& at : spots) {
        // The counter is raised before use, so the names start at "Townsperson1".
        ot::GameObject& person = engine.createObject("Townsperson" + std::to_string(++n));
        person.transform().setPosition(at);
        auto& animator = person.addComponent<ot::Animator>();
        // Each pass of a loop gives another chance at an idle.
        const ot::AnimationEvent chance{0.99f, "playRandomIdleAnimation", {}};
        animator.addState({"Idle", "", 4.0f, true, 1.0f, {chance}});
        // Count and prefix both come from the component that plays these states, and the numbering
        // starts at 0, so its names and the animator's stay in step.
        for (int i = 0; i < customerChild_I::kIdleStates; ++i) {
            animator.addState({customerChild_I::kIdlePrefix + std::to_string(i), "", 3.0f, true, 1.0f, {chance}});
        }
        animator.setDefaultState("Idle");
        person.addComponent<customerChild_I>();
    }
}

void buildWorldPieces(ot::Engine& engine) {
    ot::GameObject& river = engine.createObject("RiverSurface");
    river.transform().setPosition({0.0f, -0.2f, 30.0f});
    auto& surface = river.addComponent<ot::MeshRenderer>();
    surface.mesh = "river";
    surface.setMaterialName("Water");
    river.addComponent<ScrollingUVs>().theRenderer = &surface;

    ot::GameObject& tower = engine.createObject("ClockTower");
    tower.transform().setPosition({-20.0f, 0.0f, 10.0f});
    tower.addComponent<ot::MeshRenderer>().mesh = "towerBase";
    engine.createObject("TowerTop", &tower).addComponent<ot::MeshRenderer>().mesh = "towerTop";
    // Called last, when both the base and the top have their renderers, so the set-up works on the
    // finished tower.
    tower.addComponent<LODGroupSetup>().SetupLODGroup();
}

}  // namespace

void buildHorses(ot::Engine& engine, GameController& hub) {
    // Whoever asks for this name first creates the event, and later callers get the same one.
    ot::BoolEvent& sprint = engine.assets().getOrCreate<ot::BoolEvent>("setSprint");
    const RidingHud hud = buildRidingHud(engine);
    buildBridge(engine, hub, sprint, hud);
    for (const WildHorse& wild : kWildHorses) buildWildHorse(engine, wild, *hud.root);
    buildTownsfolk(engine);
    buildWorldPieces(engine);
}
