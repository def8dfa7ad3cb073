#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ot {
class GameObject;
class Text;
}  // namespace ot

class GameEvent;
class TaskGiver;

// The town's one task controller: the start button for the giver the player stands at, the start of
// its task with every giver put away for the length of it, the results panel, the rewarded ad that
// doubles the reward, and the way back. The givers are those below it that are active when it is
// created.
//
// A task reports one result: the first success or time-over is kept and every later report before
// the end is a log line, so a kill past the goal or a timer after success changes nothing. Without a
// current giver and its live level, results, the second payment and the end are log lines too.
class TaskGiverController : public ot::Component, public ot::Inspectable {
    OT_CLASS(TaskGiverController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kSuccessText =
        "Well done! You gained more respect in town. Amount is added into your account.";
    static constexpr const char* kTimeOverText = "Try again == time over.";
    static constexpr const char* kTaskAchievement = "id1";
    static constexpr float kDoubleRewardMessageSeconds = 0.5f;

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<TaskGiverController> instance;

    ot::Ref<TaskGiver> CurrentTaskGiver;
    std::vector<ot::Ref<TaskGiver>> AllTaskGivers;
    ot::Ref<ot::GameObject> startTaskButton;
    ot::Ref<ot::GameObject> taskResultsPanel;
    ot::Ref<ot::Text> taskResultsText;
    ot::Ref<GameEvent> onTaskStart;
    ot::Ref<GameEvent> onTaskEnd;
    std::string text;

    void showTaskButton(TaskGiver& tg);
    void hideTaskButton();
    void startCurrentTask();
    // 1 for success, 0 for time over.
    void taskFinished(int Val);
    void endCurrentTask();
    void watchAdToDoubleTheReward();
    void giveDoubleTheReward();
    void callMsgAfterTime();
    // Waits `seconds` of real time, then runs `action` when there is one; started by its caller.
    ot::Routine InvokeRealtimeCoroutine(std::function<void()> action, float seconds);

    bool taskRunning() const { return taskRunning_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;

private:
    // The current giver when its level still lives; else one line naming `what` and none.
    TaskGiver* giverWithLiveLevel(const char* what) const;
    void setGiversActive(bool active);

    bool taskRunning_ = false;
    bool resultGiven_ = false;
    // The amount the last second payment paid, for its message.
    int doubledAmount_ = 0;
};
