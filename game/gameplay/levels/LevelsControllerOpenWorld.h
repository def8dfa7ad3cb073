#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

class LevelOpenWorld;

// The town's campaign: every level off at creation, and two seconds after the scene starts the one
// saved under "OpenWorldLevelNumber" on. A saved number outside the list (past the last level, or
// below 0) starts level 0 again and stores 0. The next level is reached by reloading the scene.
class LevelsControllerOpenWorld : public ot::Component, public ot::Inspectable {
    OT_CLASS(LevelsControllerOpenWorld, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kStartDelaySeconds = 2.0f;

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<LevelsControllerOpenWorld> instance;

    // In play order: index = level number.
    std::vector<ot::Ref<LevelOpenWorld>> allLevelsOpenWorld;
    // The level in play, from "inIt" on.
    std::int32_t currentLevel = 0;

    void disableAllLevels();
    // Reached as the delayed call "inIt".
    void inIt();
    // The hub's restart: the reloaded scene starts the level now saved.
    void nextLevel();
    // A rewarded ad for the doubled reward.
    void watchAdToDoubleTheReward();
    void completeCurrentLevel();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    LevelOpenWorld* levelAt(std::int32_t index) const;
    bool inItRun_ = false;
};
