/*
 * Builds the pause panel and its opening button, hands the hub the progress bar and label, and
 * binds clicks by method name to the hub, the panel or the achievement controller.
 */
#include "scenes/openworld/PauseMenuBuilder.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/achievements/AchievementController.h"
#include "game/gameplay/hub/GameController.h"
#include "scenes/openworld/LevelsBuilder.h"

namespace {

// The achievements screen lives on from the menu; a town started on its own has none to fill.
void buildAchievementsButton(ot::Engine& engine, ot::GameObject& panel, GameController& hub) {
    ot::Button& open = ot::Widgets::button(engine, "PauseAchievementsButton", panel, "Achievements");
    open.onClick.wire(hub, "showAchievementMenu");
    AchievementController* survivor = AchievementController::Instance.get();
    // Added to the same click as the hub's call; with a null or marked controller the button calls
    // the hub alone.
    if (survivor && !survivor->marked()) open.onClick.wire(*survivor, "ShowAchievements");
}

}  // namespace

void buildPauseMenu(ot::Engine& engine, GameController& hub) {
    ot::GameObject& panel = engine.createObject("PausePanel");
    ot::Widgets::label(engine, "PauseTitle", panel, "Paused");
    auto& bar = engine.createObject("PauseProgressSlider", &panel).addComponent<ot::Slider>();
    bar.setRange(0.0f, static_cast<float>(kTownLevelCount));
    bar.interactable = false;
    hub.progressSlider = &bar;
    hub.progressPercentageText = &ot::Widgets::label(engine, "PauseProgressText", panel, "Levels cleared");
    ot::Widgets::button(engine, "ResumeButton", panel, "Resume").onClick.wire(panel, "setActive", false);
    ot::Widgets::button(engine, "PauseRestartButton", panel, "Restart Level").onClick.wire(hub, "restartGame");
    ot::Widgets::button(engine, "PauseMenuButton", panel, "Main Menu").onClick.wire(hub, "mainMenu");
    buildAchievementsButton(engine, panel, hub);
    // Switched off once its content is built. PauseButton below is created outside the panel, so
    // hiding the panel does not hide the way back in.
    panel.setActive(false);

    ot::Button& pause = ot::Widgets::button(engine, "PauseButton", nullptr, "Pause");
    // One click does both: the panel opens itself and the hub is told.
    pause.onClick.wire(panel, "setActive", true);
    pause.onClick.wire(hub, "pauseMenu");
}
