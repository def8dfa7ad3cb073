#pragma once

#include <string>

#include "platform/feedback/AchievementType.h"

namespace ot {

// One achievement as it is authored: what it is called, how it looks and how far it has to go.
struct AchievementDefinition {
    std::string id;
    AchievementType type = AchievementType::Simple;
    std::string title;
    std::string description;
    std::string lockedImage;    // sprite shown while locked
    std::string unlockedImage;  // sprite shown once unlocked
    int progressTarget = 0;     // progress achievements only
    // Progress a fresh store starts from, before any saved state is applied (normally 0).
    int progressCurrentValue = 0;
};

}  // namespace ot
