/*
 * Maps a type to its name; anything but Progress reads "Simple".
 */
#include "platform/feedback/AchievementType.h"

namespace ot {

const char* achievementTypeName(AchievementType type) {
    return type == AchievementType::Progress ? "Progress" : "Simple";
}

}  // namespace ot
