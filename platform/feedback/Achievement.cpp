/*
 * Copies a definition into a runtime achievement. The definition has no unlocked flag, so the new
 * achievement keeps its default and starts locked.
 */
#include "platform/feedback/Achievement.h"

namespace ot {

Achievement::Achievement(const AchievementDefinition& definition)
    : id(definition.id),
      type(definition.type),
      title(definition.title),
      description(definition.description),
      lockedImage(definition.lockedImage),
      unlockedImage(definition.unlockedImage),
      progressTarget(definition.progressTarget),
      progressCurrentValue(definition.progressCurrentValue) {}

}  // namespace ot
