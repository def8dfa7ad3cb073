#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

class GameEvent;

// The settings of one task level, on the root of the level's template, and the calls its own scene
// wiring makes: count a kill, show a task message, remove mounts, report an achievement, and report
// the level's success to the task controller.
class TaskData : public ot::Component, public ot::Inspectable {
    OT_CLASS(TaskData, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr int kDefaultReward = 100;
    static constexpr const char* kToastTitle = "Task";
    // Mounts removed within this long of each other go together.
    static constexpr float kMountRemovalSeconds = 1.0f;

    std::int32_t taskReward = kDefaultReward;
    std::string msgTitle;
    // The intro toast's body; empty means no intro toast.
    std::string msgDescription;
    // Where the player and the horse are put at the start; no player spot means the level is played
    // where the player stands.
    ot::Ref<ot::GameObject> playerTransform;
    ot::Ref<ot::GameObject> horseTransform;
    ot::WiredEvent eventToCallAtStart;
    float startEventDelayTime = 0.0f;
    std::int32_t totalEnemiesToKilled = 0;
    ot::Ref<GameEvent> onAllEnemiesKilledEvent;
    std::int32_t enemyKillsCounter = 0;
    std::vector<ot::Ref<ot::GameObject>> objToDelete;

    // Reached as the delayed call "callStartEvent".
    void callStartEvent();
    void showToastMsg(std::string Msg);
    // The level's success: the running task's result is 1.
    void taskCompleted();
    // Every kill at or past the goal raises the goal event again.
    void incEnemyKilledAndCheckLevelClear();
    void dismountAndDeleteHorse(ot::Ref<ot::GameObject> mount);
    // Reached as the delayed call "dObj".
    void dObj();
    void unlockAchievement(std::string id);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
};
