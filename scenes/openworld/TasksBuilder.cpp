/*
 * Turns a table of plans into task givers below one TaskGiverController, then adds the start
 * button, the results panel and the running label. A giver receives a list of level templates and
 * not finished levels: a level's markers, enemies and time limit come into being when its template
 * is run. Markers and defeated enemies report to the level's TaskData, while the time limit and
 * the panel's buttons report to the controller. The start and end channels are created first,
 * because both the label's listeners and the controller need them.
 */
#include "scenes/openworld/TasksBuilder.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RewardedAdButtonToggler.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/tasks/MyWaypoint.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/SceneChannels.h"
#include "scenes/templates/KillableCharacter.h"
#include "scenes/templates/PlacedObject.h"
#include "scenes/templates/StreetEnemyTemplates.h"

namespace {

// Both reaches are radii of trigger spheres, so a start or marker closer than 1.5 to the player's
// position would be touched at once.
constexpr float kGiverReach = 1.5f;
constexpr float kWaypointReach = 1.5f;
constexpr const char* kEnemiesKilledChannel = "taskEnemiesKilledEvent";

struct Spot {
    ot::Vector3 position;
    float heading = 0.0f;
};

// One level of a giver. A level with a time limit ends as time over that many seconds after its
// start; with enemies it is won by beating them all, else by reaching its last marker.
struct LevelPlan {
    std::string name;
    std::string title;
    std::string intro;
    // When false, the player and horse spots are ignored and the level starts where the player
    // stands.
    bool movesPlayer = false;
    Spot player;
    Spot horse;
    // Visited in this order. When the level also has enemies, reaching the last marker does not
    // complete it.
    std::vector<ot::Vector3> markers;
    std::vector<ot::Vector3> enemies;
    // In seconds; zero means no limit.
    float timeLimit = 0.0f;
    int reward = TaskData::kDefaultReward;
};

struct GiverPlan {
    std::string name;
    Spot spot;
    std::vector<LevelPlan> levels;
};

// Far from the spawn, the campaign's enemies and each other, so no level's marker or enemy is in
// reach of another's start.
std::vector<GiverPlan> giverPlans() {
    // The limits suit the distances: Hot oven runs from x 60 to x 100, 40 units in 20 seconds, and
    // Express parcel from z -120 to z -90, 30 units in 15 seconds, so both ask for about 2 units a
    // second. SmithAnvil moves nobody, so its marker is placed from the Smith himself, 20 units
    // along z from his spot. Levels that give no reward take the default; Debt collection pays
    // 150.
    return {
        {"Baker",
         {{12.346f, 0.0f, -7.891f}, 180.0f},
         {
             {"BakerBreadRun",
              "Bread run",
              "Take the bread to the three houses.",
              true,
              {{60.0f, 0.0f, 60.0f}, 0.0f},
              {{62.0f, 0.0f, 60.0f}, 0.0f},
              {{60.0f, 0.0f, 70.0f}, {70.0f, 0.0f, 70.0f}, {70.0f, 0.0f, 60.0f}},
              {},
              0.0f},
             {"BakerOvenDash",
              "Hot oven",
              "Reach the oven within 20 seconds.",
              true,
              {{60.0f, 0.0f, -60.0f}, 90.0f},
              {{60.0f, 0.0f, -62.0f}, 90.0f},
              {{100.0f, 0.0f, -60.0f}},
              {},
              20.0f},
         }},
        {"Smith",
         {{-10.0f, 0.0f, 10.0f}, 90.0f},
         {
             {"SmithDebtors",
              "Debt collection",
              "Beat the three debtors behind the forge.",
              true,
              {{-60.0f, 0.0f, -50.0f}, 180.0f},
              {{-58.0f, 0.0f, -50.0f}, 180.0f},
              {},
              {{-60.0f, 0.0f, -62.0f}, {-57.0f, 0.0f, -64.0f}, {-63.0f, 0.0f, -64.0f}},
              0.0f,
              150},
             {"SmithAnvil", "", "", false, {}, {}, {{-10.0f, 0.0f, 30.0f}}, {}, 0.0f},
         }},
        {"Courier",
         {{0.0f, 0.0f, -20.0f}, 0.0f},
         {
             {"CourierLetters",
              "Letters",
              "",
              true,
              {{-60.0f, 0.0f, 60.0f}, 270.0f},
              {{-60.0f, 0.0f, 62.0f}, 270.0f},
              {{-70.0f, 0.0f, 60.0f}, {-80.0f, 0.0f, 60.0f}},
              {},
              0.0f},
             {"CourierExpress",
              "Express parcel",
              "Deliver the parcel within 15 seconds.",
              true,
              {{-60.0f, 0.0f, -120.0f}, 0.0f},
              {{-62.0f, 0.0f, -120.0f}, 0.0f},
              {{-60.0f, 0.0f, -90.0f}},
              {},
              15.0f},
         }},
    };
}

// A chain of markers: the first live, the rest waiting, the last reporting the level's success.
void buildMarkers(ot::Engine& engine, const LevelPlan& plan, ot::GameObject& root, TaskData& data) {
    // Holds the marker made in the last pass, so that it can be linked to the next one. With three
    // markers, 1 points to 2 and 2 to 3, only 1 starts active, and 3 is left here for the
    // completion wiring. With no markers it stays null and nothing is wired.
    MyWaypoint* previous = nullptr;
    for (std::size_t i = 0; i < plan.markers.size(); ++i) {
        ot::GameObject& marker = engine.createObject(plan.name + "Marker" + std::to_string(i + 1), &root);
        marker.transform().setPosition(plan.markers[i]);
        auto& trigger = marker.addComponent<ot::SphereCollider>();
        trigger.radius = kWaypointReach;
        trigger.isTrigger = true;
        auto& waypoint = marker.addComponent<MyWaypoint>();
        if (previous) {
            previous->nextWaypoint = &waypoint;
            marker.setActive(false);
        }
        previous = &waypoint;
    }
    // In a fight the level is won by defeats, so the last marker must not complete it as well.
    if (previous && plan.enemies.empty()) previous->onTargetArrivedEvent.wire(data, "taskCompleted");
}

// The fight: each defeat counts, the goal's channel heard by the level itself.
void buildEnemies(ot::Engine& engine, const LevelPlan& plan, ot::GameObject& root, TaskData& data) {
    for (std::size_t i = 0; i < plan.enemies.size(); ++i) {
        const std::string name = plan.name + "Enemy" + std::to_string(i + 1);
        ot::GameObject& enemy = buildStreetEnemy(engine, name, plan.enemies[i]);
        // Placed below the level's root, so the enemies belong to the level and go with it.
        enemy.transform().setParent(&root.transform());
        if (auto* ai = enemy.getComponent<ot::EnemyMeleeAI>()) {
            ai->onDead.wire(data, "incEnemyKilledAndCheckLevelClear");
            // The level counts the kill itself; a task's fight brings no police.
            makeKillable(engine, enemy, {.police = false});
        } else {
            ot::Log::error("TasksBuilder: " + name + " has no EnemyMeleeAI; its defeat does not count");
        }
    }
    // The number of defeats the level waits for: three debtors give 3. It is set here from the
    // plan, so adding an enemy to the table is enough.
    data.totalEnemiesToKilled = static_cast<int>(plan.enemies.size());
    GameEvent& goal = SceneChannels::channel(engine, kEnemiesKilledChannel);
    data.onAllEnemiesKilledEvent = &goal;
    // The listener also sits below the level's root, so it lasts no longer than the level it
    // completes.
    SceneChannels::listen(engine.createObject(plan.name + "GoalListener", &root), goal)
        .toInvokeOnRaise.wire(data, "taskCompleted");
}

// The plan is taken by value and moved into the template, because the table it comes from is a
// temporary that is gone once buildTasks has looped over it. Running the template again builds a
// fresh level from the same plan.
ot::Template levelTemplate(LevelPlan plan) {
    return [plan = std::move(plan)](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& root = engine.createObject(plan.name);
        auto& data = root.addComponent<TaskData>();
        data.msgTitle = plan.title;
        data.msgDescription = plan.intro;
        data.taskReward = plan.reward;
        // Without this the two spots stay unset in TaskData, which tells it that there is nowhere
        // to move the player or horse.
        if (plan.movesPlayer) {
            data.playerTransform = &placedObject(engine, "PlayerSpot", root, plan.player.position, plan.player.heading);
            data.horseTransform = &placedObject(engine, "HorseSpot", root, plan.horse.position, plan.horse.heading);
        }
        buildMarkers(engine, plan, root, data);
        if (!plan.enemies.empty()) buildEnemies(engine, plan, root, data);
        if (plan.timeLimit > 0.0f) {
            data.startEventDelayTime = plan.timeLimit;
            // Looked up when the level is built and not when the template is made, so the
            // controller current at that moment gets the call. The start event is delayed by the
            // limit, so for 20 seconds taskFinished is called with 0 twenty seconds after the
            // start.
            if (TaskGiverController* tasks = TaskGiverController::instance.get()) {
                data.eventToCallAtStart.wire(*tasks, "taskFinished", 0);
            } else {
                ot::Log::error("TasksBuilder: no TaskGiverController; " + plan.name + " has no time limit");
            }
        }
        return root;
    };
}

void buildGiver(ot::Engine& engine, const GiverPlan& plan, ot::GameObject& controller) {
    ot::GameObject& object = placedObject(engine, plan.name, controller, plan.spot.position, plan.spot.heading);
    auto& trigger = object.addComponent<ot::SphereCollider>();
    trigger.radius = kGiverReach;
    trigger.isTrigger = true;
    auto& giver = object.addComponent<TaskGiver>();
    // The order of the plans is the order of the giver's levels.
    for (const LevelPlan& level : plan.levels) giver.taskLevelsList.push_back(levelTemplate(level));
}

// The panel is a root object of its own and starts hidden. Continue ends the task through the
// controller, so nothing wired here hides the panel directly.
ot::GameObject& buildResultsPanel(ot::Engine& engine, TaskGiverController& tasks, ot::GameObject& hud) {
    ot::GameObject& panel = engine.createObject("TaskResultsPanel");
    ot::Widgets::label(engine, "TaskResultsTitle", panel, "Task over");
    tasks.taskResultsText = &ot::Widgets::label(engine, "TaskResultsText", panel);
    ot::Button& ad = ot::Widgets::button(engine, "TaskDoubleRewardButton", panel, "Double the reward");
    ad.onClick.wire(tasks, "watchAdToDoubleTheReward");
    // Starts hidden and is shown by the toggler below, not by the panel opening.
    ad.gameObject().setActive(false);
    // On the HUD, which stays active while the panel comes and goes.
    auto& toggler = engine.createObject("TaskDoubleRewardToggler", &hud).addComponent<RewardedAdButtonToggler>();
    toggler.buttonsToToggle.push_back(&ad.gameObject());
    ot::Widgets::button(engine, "TaskContinueButton", panel, "Continue").onClick.wire(tasks, "endCurrentTask");
    panel.setActive(false);
    return panel;
}

// A HUD line while a task runs.
void buildTaskListeners(ot::Engine& engine, GameEvent& started, GameEvent& ended, ot::GameObject& hud) {
    ot::Text& running = ot::Widgets::label(engine, "TaskRunningLabel", hud, "Task in progress");
    running.gameObject().setActive(false);
    // Kept apart from the label, which is switched off between tasks; the listeners have to stay
    // active to switch it on again.
    ot::GameObject& listeners = engine.createObject("TaskListeners");
    SceneChannels::showHide(listeners, running.gameObject(), started, ended);
}

}  // namespace

void buildTasks(ot::Engine& engine) {
    GameEvent& started = SceneChannels::channel(engine, "onTaskStart");
    GameEvent& ended = SceneChannels::channel(engine, "onTaskEnd");
    ot::GameObject& hud = engine.createObject("TasksHUD");
    buildTaskListeners(engine, started, ended, hud);

    ot::GameObject& controllerObject = engine.createObject("TaskGiverController");
    auto& tasks = controllerObject.addComponent<TaskGiverController>();
    // Both channels are set before the givers are built below the controller, so no task can start
    // without them.
    tasks.onTaskStart = &started;
    tasks.onTaskEnd = &ended;
    for (const GiverPlan& giver : giverPlans()) buildGiver(engine, giver, controllerObject);

    ot::Button& start = ot::Widgets::button(engine, "StartTaskButton", hud, "Start Task");
    start.onClick.wire(tasks, "startCurrentTask");
    // Hidden at first; the controller holds it as startTaskButton and shows it when there is a
    // task to start.
    start.gameObject().setActive(false);
    tasks.startTaskButton = &start.gameObject();
    tasks.taskResultsPanel = &buildResultsPanel(engine, tasks, hud);
}
