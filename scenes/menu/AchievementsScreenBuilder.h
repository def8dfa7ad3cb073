#pragma once

class AchievementController;
class MainMenuController;

namespace ot {
class AchievementDefinitions;
class Engine;
}  // namespace ot

// Ranks 0 to kAchievementRankCount - 1 have a badge and a picture.
constexpr int kAchievementRankCount = 5;

// The game's achievements, one for each id the gameplay reports; filled once per run.
ot::AchievementDefinitions& gameAchievementDefinitions(ot::Engine& engine);

// The achievements screen of the menu scene: a root object that survives into the open world with
// the whole screen beneath it (list, rank slider and badges, rank-upgraded screen), and the menu's
// button that opens it. In a menu built again, the new root removes itself and the button opens the
// screen that survived.
AchievementController& buildAchievementsScreen(ot::Engine& engine);
// The same with the menu's button opening the screen through `menu`.
AchievementController& buildAchievementsScreen(ot::Engine& engine, MainMenuController& menu);
