/*
 * Sets up the horse races: a HUD with a countdown, a tracker on the player's horse and a task
 * giver that offers the tracks. A track is plain data in a TrackPlan; raceTemplate wraps it in a
 * function, and the track's objects come into being only when that function is called. A built
 * level connects its RaceManager to the HorseRacingController and to one countdown panel shared by
 * the levels, so both must exist by then. Results and a lost hurdle race leave through event
 * channels.
 */
#include "scenes/openworld/RaceBuilder.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/race/Car.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/race/PlayerHitChances.h"
#include "game/gameplay/race/RaceHurdle.h"
#include "game/gameplay/race/RaceManager.h"
#include "game/gameplay/race/RaceStaminaRefiller.h"
#include "game/gameplay/tasks/MyWaypoint.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"
#include "scenes/SceneChannels.h"
#include "scenes/templates/PlacedObject.h"

namespace {

// Shared by the animator state that changes the numbers and the tween whose end starts the race,
// so the two finish together.
constexpr float kCountDownSeconds = 5.0f;
constexpr float kPoleOpenSeconds = 1.0f;
constexpr float kGiverReach = 1.5f;
constexpr float kHorseReach = 1.0f;
constexpr float kPickupReach = 1.5f;
constexpr float kGuideReach = 3.0f;
const ot::Vector3 kCheckpointSize{6.0f, 4.0f, 6.0f};
const ot::Vector3 kHurdleSize{1.0f, 1.0f, 6.0f};
const ot::Vector3 kRiderSeat{0.0f, 1.2f, 0.0f};
const ot::Vector3 kPlaceAbove{0.0f, 2.5f, 0.0f};
const ot::Vector3 kGiverAt{-30.0f, 0.0f, -30.0f};
constexpr float kEast = 90.0f;

// One race level of the giver; every position is in the world.
struct TrackPlan {
    // Also the prefix of the track's object names, as in "RaceCircuitCheckpoint1".
    std::string name;
    std::string title;
    std::string intro;
    // Above 0 the track is a circuit whose guide leads back to the first checkpoint; 0 is a
    // straight course that ends at the last one.
    int laps = 1;
    int reward = TaskData::kDefaultReward;
    ot::Vector3 playerSpot;
    ot::Vector3 horseSpot;
    std::vector<ot::Vector3> aiHorses;
    std::vector<ot::Vector3> checkpoints;
    std::vector<ot::Vector3> poles;
    std::vector<ot::Vector3> pickups;
    // How many pickups the race manager is asked to show. It can be lower than the number placed:
    // the hurdle race places six and shows three.
    int pickupsShown = 3;
    std::vector<ot::Vector3> hurdles;
};

// Far east of the town, clear of every other level: a loop north of the road and a straight
// course south of it.
std::vector<TrackPlan> trackPlans() {
    // The values are matched to TrackPlan's fields by position: in the first entry 2 and 150 are
    // laps and reward, and the 3 near the end is pickupsShown. A field added in the middle of the
    // struct needs a value at the same place here.
    return {
        {"RaceCircuit",
         "Horse race",
         "Ride two laps of the circuit through every checkpoint and beat the other horses.",
         2,
         150,
         {194.0f, 0.0f, 198.0f},
         {194.0f, 0.0f, 200.0f},
         {{194.0f, 0.0f, 205.0f}, {194.0f, 0.0f, 210.0f}},
         {{200.0f, 0.0f, 200.0f},
          {240.0f, 0.0f, 200.0f},
          {260.0f, 0.0f, 220.0f},
          {240.0f, 0.0f, 240.0f},
          {200.0f, 0.0f, 240.0f},
          {180.0f, 0.0f, 220.0f}},
         {{198.0f, 1.0f, 196.0f}, {198.0f, 1.0f, 204.0f}},
         {{250.0f, 0.0f, 200.0f}, {250.0f, 0.0f, 240.0f}, {190.0f, 0.0f, 240.0f}},
         3,
         {}},
        {"RaceHurdles",
         "Hurdle race",
         "Ride to the finish and jump the hurdles: three hits and the race is lost.",
         0,
         200,
         {194.0f, 0.0f, -198.0f},
         {194.0f, 0.0f, -200.0f},
         {{194.0f, 0.0f, -205.0f}, {194.0f, 0.0f, -210.0f}},
         {{200.0f, 0.0f, -200.0f},
          {230.0f, 0.0f, -200.0f},
          {260.0f, 0.0f, -200.0f},
          {290.0f, 0.0f, -200.0f},
          {320.0f, 0.0f, -200.0f}},
         {{198.0f, 1.0f, -204.0f}, {198.0f, 1.0f, -196.0f}},
         {{205.0f, 0.0f, -190.0f},
          {225.0f, 0.0f, -190.0f},
          {235.0f, 0.0f, -190.0f},
          {255.0f, 0.0f, -190.0f},
          {265.0f, 0.0f, -190.0f},
          {285.0f, 0.0f, -190.0f}},
         3,
         {{215.0f, 0.0f, -200.0f}, {245.0f, 0.0f, -200.0f}, {275.0f, 0.0f, -200.0f}}},
    };
}

// What a level template wires to: the scene's race controller and its countdown.
struct RaceHud {
    // A plain pointer copied into the level templates, so the panel has to outlive them.
    ot::GameObject* countDown = nullptr;
};

// Adds a collider that reports contact without blocking movement. It returns the shape so that the
// caller can set its size or radius in the same statement.
template <class Shape>
Shape& trigger(ot::GameObject& object) {
    auto& shape = object.addComponent<Shape>();
    shape.isTrigger = true;
    return shape;
}

void buildCheckpoints(ot::Engine& engine, const TrackPlan& plan, ot::GameObject& root, RaceManager& race) {
    ot::GameObject& checkpoints = engine.createObject("Checkpoints", &root);
    ot::GameObject& guides = engine.createObject("Guides", &root);
    for (std::size_t i = 0; i < plan.checkpoints.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        ot::GameObject& checkpoint =
            placedObject(engine, plan.name + "Checkpoint" + number, checkpoints, plan.checkpoints[i], kEast);
        // The tag comes from Car, the tracker's class, so the text is kept in one place.
        checkpoint.setTag(Car::kCheckpointTag);
        trigger<ot::BoxCollider>(checkpoint).size = kCheckpointSize;
    }
    // The guide leads from the second checkpoint round to the finish (the first, on a circuit).
    const std::size_t count = plan.checkpoints.size();
    // The circuit has 6 checkpoints, so i runs from 1 to 6 and 6 % 6 = 0 puts the last guide on
    // the first checkpoint. The straight course has 5 and gets 4 guides, on indexes 1 to 4. A plan
    // needs at least one checkpoint, as count - 1 is unsigned.
    const std::size_t guidesWanted = plan.laps > 0 ? count : count - 1;
    for (std::size_t i = 1; i <= guidesWanted; ++i) {
        ot::GameObject& guide =
            placedObject(engine, plan.name + "Guide" + std::to_string(i), guides, plan.checkpoints[i % count], kEast);
        trigger<ot::SphereCollider>(guide).radius = kGuideReach;
        guide.addComponent<MyWaypoint>();
    }
    // The manager receives the parents, not lists. Their children were created in riding order, so
    // that order must be kept.
    race.parentPositionSystem = &checkpoints;
    race.parentWaypointsListOfPlayer = &guides;
}

void buildPoles(ot::Engine& engine, const TrackPlan& plan, ot::GameObject& root, RaceManager& race) {
    for (std::size_t i = 0; i < plan.poles.size(); ++i) {
        ot::GameObject& pole =
            placedObject(engine, plan.name + "StartPole" + std::to_string(i + 1), root, plan.poles[i], 0.0f);
        auto& lift = pole.addComponent<ot::TweenAnimation>();
        lift.type = ot::TweenAnimationType::Rotate;
        lift.endValue = ot::Vector3::zero();
        lift.duration = kPoleOpenSeconds;
        // The tween waits to be started; the manager gets it through allPoles.
        lift.autoPlay = false;
        race.allPoles.emplace_back(&lift);
    }
    // Gone once the race starts.
    ot::GameObject& barrier = placedObject(engine, plan.name + "StartBarrier", root, plan.checkpoints.front(), kEast);
    // The barrier is stored as the event's argument, so the manager is handed this very object
    // when the start event fires. It stands on the first checkpoint, another reason a plan cannot
    // be without one.
    race.eventToCallAtRaceStartAfterCountDown.wire(race, "ObjToDestroy", ot::Value(ot::Ref<ot::GameObject>(&barrier)));
}

// Makes a short-lived effect and at once asks for its destruction with a delay of 1, so the caller
// need not clean up and must not keep the reference.
ot::GameObject& pickupEffect(ot::Engine& engine) {
    ot::GameObject& effect = engine.createObject("StaminaPickupEffect");
    engine.destroy(&effect, 1.0f);
    return effect;
}

void buildPickups(ot::Engine& engine, const TrackPlan& plan, ot::GameObject& root, RaceManager& race) {
    ot::GameObject& pickups = engine.createObject("Pickups", &root);
    auto* feed = PassengerMsgsController::instance.get();
    for (std::size_t i = 0; i < plan.pickups.size(); ++i) {
        ot::GameObject& pickup =
            placedObject(engine, plan.name + "Pickup" + std::to_string(i + 1), pickups, plan.pickups[i], kEast);
        trigger<ot::SphereCollider>(pickup).radius = kPickupReach;
        auto& refiller = pickup.addComponent<RaceStaminaRefiller>();
        // The function is stored, not called: an effect is made only when the refiller asks for
        // one.
        refiller.particleToIns = pickupEffect;
        // The message feed is optional; without it the pickups are built just the same, with no
        // message wired.
        if (feed) refiller.onGetEventForPlayer.wire(*feed, "showDriverMsg", std::string("Stamina full: sprint!"));
    }
    race.pickupsParent = &pickups;
    race.noOfPickupsToShow = plan.pickupsShown;
}

// An AI horse: the AI control on its first child (following the player's horse once the race
// starts), its rider tagged "Enemy" on it, its tracker and its floating place.
ot::GameObject& buildAIHorse(ot::Engine& engine, const std::string& name, ot::GameObject& root, const ot::Vector3& at,
                             RaceManager& race, GameController& hub) {
    ot::GameObject& horse = placedObject(engine, name, root, at, kEast);
    auto& animal = horse.addComponent<ot::AnimalController>();
    trigger<ot::SphereCollider>(horse).radius = kHorseReach;
    // Made before the rider and the place label so that it stays the horse's first child.
    auto& ai = engine.createObject(name + "AI", &horse).addComponent<ot::AnimalAIControl>();
    if (ot::GameObject* player = hub.Horse.get()) {
        // The target is bound to the start event instead of being set now, so the horse is not
        // sent after the player during the countdown. Without a player horse the AI horse is still
        // built, but gets no target here.
        race.eventToCallAtRaceStartAfterCountDown.wire(ai, "setTarget", ot::Value(ot::Ref<ot::GameObject>(player)));
    }
    ot::GameObject& rider = engine.createObject(name + "Rider", &horse);
    rider.setTag(RaceStaminaRefiller::kEnemyTag);
    rider.transform().setLocalPosition(kRiderSeat);
    // Added without trigger(), so unlike the horse's collider it is not marked as one.
    rider.addComponent<ot::SphereCollider>().radius = 0.5f;
    rider.addComponent<ot::Rider>().storedMount = &animal;
    auto& car = horse.addComponent<Car>();
    ot::GameObject& place = engine.createObject(name + "Place", &horse);
    // As a child of the horse the label travels with it, 2.5 above its origin.
    place.transform().setLocalPosition(kPlaceAbove);
    car.PosText = &place.addComponent<ot::Text>();
    car.AlpText = &engine.createObject(name + "PlaceSuffix", &place).addComponent<ot::Text>();
    return horse;
}

void buildHurdles(ot::Engine& engine, const TrackPlan& plan, ot::GameObject& root) {
    // No hurdles means no hit counter either, so the circuit cannot be lost through hits.
    if (plan.hurdles.empty()) return;
    ot::GameObject& chancesObject = engine.createObject("HurdleChances", &root);
    auto& chances = chancesObject.addComponent<PlayerHitChances>();
    ot::GameObject& readout = engine.createObject("HurdleChancesReadout", &chancesObject);
    chances.livesText = &ot::Widgets::label(engine, "HurdleChancesText", readout);
    readout.setActive(false);
    // Losing only raises the channel; what follows is up to its listeners.
    chances.onGameOverEvent.wire(SceneChannels::channel(engine, "hurdleRaceLostEvent"), "Raise");
    for (std::size_t i = 0; i < plan.hurdles.size(); ++i) {
        ot::GameObject& hurdle =
            placedObject(engine, plan.name + "Hurdle" + std::to_string(i + 1), root, plan.hurdles[i], kEast);
        trigger<ot::BoxCollider>(hurdle).size = kHurdleSize;
        // The level's hurdles share one counter, so hits on different hurdles add up.
        hurdle.addComponent<RaceHurdle>().onHorseHit.wire(chances, "TakeHit");
    }
}

// The countdown runs from the level's creation: the HUD reset, the numbers, and the race start
// when the panel's timing tween ends.
void wireCountDown(RaceManager& race, const RaceHud& hud) {
    HorseRacingController* races = HorseRacingController::instance.get();
    // Checked before anything is wired, so the countdown is connected as a whole or not at all.
    if (!races || !hud.countDown) {
        ot::Log::error("RaceBuilder: no HorseRacingController; the race has no countdown");
        return;
    }
    race.eventToCallAtAwake.wire(*races, "startRaceCountDown");
    // The animator's events supply only 4 to 1, and the shared panel may still show the "1" of an
    // earlier race, so "5" is set here for each level.
    race.eventToCallAtAwake.wire(*hud.countDown->getComponent<ot::Text>(), "setText", std::string("5"));
    race.eventToCallAtAwake.wire(*hud.countDown->getComponent<ot::Animator>(), "play", std::string("CountDown"));
    // The tween does not play by itself and is reused from race to race, so each level restarts
    // it. Its end is what calls onCountDownFinish.
    race.eventToCallAtAwake.wire(*hud.countDown->getComponent<ot::TweenAnimation>(), "restart");
}

// Returns a function that builds a fresh level on each call. It owns its plan, so the table the
// plan came from may be gone, and it holds the hub through a Ref that is checked at build time.
ot::Template raceTemplate(TrackPlan plan, GameController& hub, RaceHud hud) {
    ot::Ref<GameController> hubRef(&hub);
    return [plan = std::move(plan), hubRef, hud](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& root = engine.createObject(plan.name);
        auto& data = root.addComponent<TaskData>();
        data.msgTitle = plan.title;
        data.msgDescription = plan.intro;
        data.taskReward = plan.reward;
        data.playerTransform = &placedObject(engine, "PlayerSpot", root, plan.playerSpot, kEast);
        data.horseTransform = &placedObject(engine, "HorseSpot", root, plan.horseSpot, kEast);
        // Added before the track's parts, because their builders fill in its fields and events.
        auto& race = root.addComponent<RaceManager>();
        race.totalLaps = plan.laps;
        buildCheckpoints(engine, plan, root, race);
        buildPoles(engine, plan, root, race);
        buildPickups(engine, plan, root, race);
        buildHurdles(engine, plan, root);
        // Without a hub the level is still built, only with no AI horses.
        if (GameController* hubNow = hubRef.get()) {
            for (std::size_t i = 0; i < plan.aiHorses.size(); ++i) {
                ot::GameObject& ai = buildAIHorse(engine, plan.name + "AIHorse" + std::to_string(i + 1), root,
                                                  plan.aiHorses[i], race, *hubNow);
                race.allAIHorsesList.emplace_back(&ai);
            }
        }
        wireCountDown(race, hud);
        return root;
    };
}

ot::GameObject& buildCountDown(ot::Engine& engine, ot::GameObject& hud, HorseRacingController& races) {
    ot::GameObject& panel = engine.createObject("CountDownPanel", &hud);
    panel.addComponent<ot::Text>();
    auto& numbers = panel.addComponent<ot::Animator>();
    ot::AnimatorState counting{"CountDown", "", kCountDownSeconds, false, 1.0f, {}};
    for (int left = 4; left >= 1; --left) {
        // Times are fractions of the state's length: "4" comes at 1 / 5 = 0.2, one second in, and
        // "1" at 4 / 5 = 0.8, four seconds in. Another countdown length also needs the 5 and the
        // starting 4 here changed, and the "5" in wireCountDown.
        counting.events.push_back({static_cast<float>(5 - left) / kCountDownSeconds, "setText", std::to_string(left)});
    }
    numbers.addState({"Idle", "", 1.0f, true, 1.0f, {}});
    numbers.addState(counting);
    // Resting in "Idle" keeps the numbers from running until "CountDown" is played by name.
    numbers.setDefaultState("Idle");
    auto& timing = panel.addComponent<ot::TweenAnimation>();
    timing.type = ot::TweenAnimationType::Scale;
    // The panel is given no other scale here, so scaling to one serves as a timer; what counts is
    // the moment it completes.
    timing.endValue = ot::Vector3::one();
    timing.duration = kCountDownSeconds;
    timing.autoPlay = false;
    timing.onComplete.wire(races, "onCountDownFinish");
    timing.onComplete.wire(panel, "setActive", false);
    panel.setActive(false);
    return panel;
}

// Returns the holder, not the label, so a caller can switch the whole readout on or off: "LapText"
// is the holder and "LapTextValue" the text inside it.
ot::GameObject& readout(ot::Engine& engine, const char* name, ot::GameObject& hud) {
    ot::GameObject& object = engine.createObject(name, &hud);
    ot::Widgets::label(engine, std::string(name) + "Value", object);
    object.setActive(false);
    return object;
}

RaceHud buildRaceHud(ot::Engine& engine, HorseRacingController& races) {
    ot::GameObject& hud = engine.createObject("RaceHUD");
    auto& canvas = hud.addComponent<ot::Canvas>();
    canvas.setEnabled(false);
    races.RacingCanvas = &canvas;
    races.LapText = &readout(engine, "LapText", hud);
    races.PosText = &readout(engine, "PosText", hud);
    RaceHud built;
    built.countDown = &buildCountDown(engine, hud, races);
    // Controller and level templates must work on the same panel, so it goes to both.
    races.countDownPanel = built.countDown;

    ot::GameObject& panel = engine.createObject("RaceFinishPanel", &hud);
    ot::Widgets::label(engine, "RaceFinishTitle", panel, "Race over");
    races.raceResultsText = &ot::Widgets::label(engine, "RaceResultsText", panel);
    ot::Widgets::button(engine, "RaceContinueButton", panel, "Continue").onClick.wire(races, "endRaceLevel");
    panel.setActive(false);
    races.raceFinishPanel = &panel;
    races.RaceFinishedEvent.wire(SceneChannels::channel(engine, "raceFinishedEvent"), "Raise");
    return built;
}

// The player's horse races with a tracker and meets checkpoints with its own trigger.
void makePlayerHorseARacer(GameController& hub) {
    ot::GameObject* horse = hub.Horse.get();
    if (!horse) {
        ot::Log::error("RaceBuilder: the hub has no Horse; the player cannot race");
        return;
    }
    // Done once for the hub's horse, not per level, so repeated races do not add further colliders
    // or trackers to it.
    trigger<ot::SphereCollider>(*horse).radius = kHorseReach;
    // The flag sets this tracker apart; buildAIHorse leaves it at its default.
    horse->addComponent<Car>().isPlayer = true;
}

}  // namespace

void buildRaces(ot::Engine& engine, GameController& hub) {
    // Created first, since the HUD's buttons and tween are wired to it.
    auto& races = engine.createObject("HorseRacingController").addComponent<HorseRacingController>();
    const RaceHud hud = buildRaceHud(engine, races);
    makePlayerHorseARacer(hub);

    // Found by search, so the task controller must already exist. If it does not, the HUD and the
    // player's tracker are in place but there is no giver to start a race.
    TaskGiverController* tasks = engine.findObjectOfType<TaskGiverController>();
    if (!tasks) {
        ot::Log::error("RaceBuilder: no TaskGiverController; no race is offered");
        return;
    }
    // Below the task controller, so it is one of its givers.
    ot::GameObject& giverObject = engine.createObject("RaceMaster", &tasks->gameObject());
    // Set in world space, so the parent's own position does not shift the giver.
    giverObject.transform().setPosition(kGiverAt);
    trigger<ot::SphereCollider>(giverObject).radius = kGiverReach;
    auto& giver = giverObject.addComponent<TaskGiver>();
    // The plans are moved out of the temporary table, and their order there is the order of the
    // giver's levels: circuit first, then hurdles.
    for (TrackPlan& plan : trackPlans()) giver.taskLevelsList.push_back(raceTemplate(std::move(plan), hub, hud));
}
