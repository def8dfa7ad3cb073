/*
 * Appends authored achievements to the list, in call order. Ids are stored as given: empty or
 * repeated ones are accepted here and dropped later when the store loads the list.
 */
#include "platform/feedback/AchievementDefinitions.h"

namespace ot {

AchievementDefinition& AchievementDefinitions::addSimple(std::string id, std::string title, std::string description,
                                                         std::string lockedImage, std::string unlockedImage) {
    // The returned reference points into the vector, so a later add may reallocate and leave it
    // dangling; finish editing one entry before adding the next.
    AchievementDefinition& added = achievements.emplace_back();
    added.id = std::move(id);
    added.type = AchievementType::Simple;
    added.title = std::move(title);
    added.description = std::move(description);
    added.lockedImage = std::move(lockedImage);
    added.unlockedImage = std::move(unlockedImage);
    return added;
}

AchievementDefinition& AchievementDefinitions::addProgress(std::string id, std::string title, std::string description,
                                                           std::string lockedImage, std::string unlockedImage,
                                                           int target) {
    AchievementDefinition& added = addSimple(std::move(id), std::move(title), std::move(description),
                                             std::move(lockedImage), std::move(unlockedImage));
    // Must follow addSimple, which has just set the type to Simple.
    added.type = AchievementType::Progress;
    added.progressTarget = target;
    return added;
}

}  // namespace ot
