#pragma once

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "platform/feedback/AchievementDefinition.h"

namespace ot {

// The authored list of achievements, in display order. It holds no player state: unlocks and
// progress belong to the AchievementStore.
class AchievementDefinitions : public Asset {
    OT_CLASS(AchievementDefinitions, Asset)

public:
    explicit AchievementDefinitions(std::string name) : Asset(std::move(name)) {}

    std::vector<AchievementDefinition> achievements;

    AchievementDefinition& addSimple(std::string id, std::string title, std::string description,
                                     std::string lockedImage, std::string unlockedImage);
    AchievementDefinition& addProgress(std::string id, std::string title, std::string description,
                                       std::string lockedImage, std::string unlockedImage, int target);
};

}  // namespace ot
