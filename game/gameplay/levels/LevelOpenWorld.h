#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class GameObject;
}

// One level of the town's campaign, on its own object, which the level controller switches on when
// the level is the one in play. Its first frame runs the scene's start response and hides the player
// until `startThisLevel` places them at the level's spot; defeats counted up to the target complete
// the level three seconds later, once: the saved level number goes up by one, the next level is
// unlocked and the scene's completion response runs.
class LevelOpenWorld : public ot::Component, public ot::Inspectable {
    OT_CLASS(LevelOpenWorld, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kCompleteDelaySeconds = 3.0f;

    // ---- set in the scene ----
    std::int32_t totalEnemiesToKill = 1;
    ot::WiredEvent onLevelStartEvent;
    // The start spot of the player and the camera; its object's transform is the one used.
    ot::Ref<ot::GameObject> posForPlayer;
    ot::WiredEvent onLevelCompleteEvent;

    // ---- run time ----
    std::int32_t enemyKilledCounter = 0;

    // Places and shows the player. Called from inside the start response it is undone by the hiding
    // that follows, so the scene calls it later.
    void startThisLevel();
    void setPlayerPosition();
    // Every defeat counts; each one at or past the target schedules a completion, and only the first
    // of them completes the level.
    void countEnemiesKilled();
    // At most once per level: a later call, direct or delayed, does nothing.
    void completeLevel();
    bool completed() const { return completed_; }
    // The hub's objective toast.
    void showNotificationMsg(std::string Msg);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    bool completed_ = false;
};
