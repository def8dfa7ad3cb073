#pragma once

namespace ot {

// How an achievement is reached: at once, or by filling a counter up to its target.
enum class AchievementType { Simple = 0, Progress = 1 };

// "Simple" or "Progress".
const char* achievementTypeName(AchievementType type);

}  // namespace ot
