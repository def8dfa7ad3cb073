#pragma once

#include <string>

#include "platform/feedback/AchievementDefinition.h"
#include "platform/feedback/AchievementType.h"

namespace ot {

// An achievement as the store holds it while the game runs: its definition and the player's state.
struct Achievement {
    Achievement() = default;
    explicit Achievement(const AchievementDefinition& definition);

    std::string id;
    AchievementType type = AchievementType::Simple;
    std::string title;
    std::string description;
    std::string lockedImage;
    std::string unlockedImage;
    int progressTarget = 0;
    int progressCurrentValue = 0;
    bool unlockedStatus = false;

    bool isProgress() const { return type == AchievementType::Progress; }
};

}  // namespace ot
