/*
 * Builds the achievements screen and the button that opens it. buildRoot creates the controller
 * first, and the panel builders then hang their objects below its root and store pointers to them
 * in the controller, which is how it reaches its slider, badges and pictures. The button is wired
 * last, to whichever controller liveScreen picks, because an earlier menu may have left one alive.
 * The achievement list itself is an asset shared by name, so it is filled apart from the screen
 * and only once.
 */
#include "scenes/menu/AchievementsScreenBuilder.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/achievements/AchievementController.h"
#include "game/gameplay/menu/MainMenuController.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "platform/feedback/AchievementDisplayItem.h"
#include "platform/feedback/AchievementProgressBar.h"
#include "platform/fx/ShineEffect.h"

namespace {

// Badge captions, indexed by rank. Raising kAchievementRankCount without adding a name here would
// leave a null caption, while a name too many does not compile.
const char* kRankNames[kAchievementRankCount] = {"Newcomer", "Street Kid", "Brawler", "Town Hero", "Legend"};

// The ids are the ones the gameplay reports, so they keep their gaps (there is no id2 or id9) and
// must not be renumbered. For progress entries the last argument is the goal and has to agree with
// the description: id11 says 25 enemies and passes 25.
void addGameAchievements(ot::AchievementDefinitions& list) {
    const std::string locked = "achievement_locked";
    list.addProgress("id1", "Town Helper", "Finish 10 tasks for the townsfolk.", locked, "achievement_tasks", 10);
    list.addSimple("id3", "First Knockout", "Beat your first street enemy.", locked, "achievement_knockout");
    list.addSimple("id4", "Race Champion", "Win a horse race.", locked, "achievement_race");
    list.addSimple("id5", "Horse Whisperer", "Catch a wild horse.", locked, "achievement_horse");
    list.addSimple("id6", "New Blood", "Unlock the second character.", locked, "achievement_character_1");
    list.addSimple("id7", "Growing Crew", "Unlock the third character.", locked, "achievement_character_2");
    list.addSimple("id8", "Full Crew", "Unlock the fourth character.", locked, "achievement_character_3");
    list.addProgress("id10", "Street Cleaner", "Beat 10 street enemies.", locked, "achievement_enemies_10", 10);
    list.addProgress("id11", "Troublemaker", "Beat 25 street enemies.", locked, "achievement_enemies_25", 25);
    list.addProgress("id12", "Enforcer", "Beat 50 street enemies.", locked, "achievement_enemies_50", 50);
    list.addProgress("id13", "Untouchable", "Beat 100 street enemies.", locked, "achievement_enemies_100", 100);
}

ot::Image& image(ot::Engine& engine, const char* name, ot::GameObject& parent, const std::string& sprite) {
    ot::Image& picture = engine.createObject(name, &parent).addComponent<ot::Image>();
    picture.setSprite(sprite);
    return picture;
}

// Makes one list row and fills in the item's pointers to its parts. The row is created without a
// parent, so placing it is left to the caller.
ot::GameObject& buildDisplayItem(ot::Engine& engine) {
    ot::GameObject& row = engine.createObject("AchievementItem");
    auto& item = row.addComponent<ot::AchievementDisplayItem>();
    item.lockedBackground = &image(engine, "LockedBackground", row, "achievement_row_locked");
    item.unlockedBackground = &image(engine, "UnlockedBackground", row, "achievement_row_unlocked");
    item.icon = &image(engine, "Icon", row, "");
    item.title = &ot::Widgets::label(engine, "Title", row);
    item.description = &ot::Widgets::label(engine, "Description", row);
    ot::GameObject& barObject = engine.createObject("ProgressBar", &row);
    auto& bar = barObject.addComponent<ot::AchievementProgressBar>();
    // The fill picture sits on the same object as the bar component, with the percentage text on a
    // child below it.
    bar.fill = &barObject.addComponent<ot::Image>();
    bar.percentageText = &ot::Widgets::label(engine, "ProgressText", barObject);
    item.progressBar = &bar;
    return row;
}

void buildRankBadges(ot::Engine& engine, ot::GameObject& panel, AchievementController& controller) {
    ot::GameObject& row = engine.createObject("RankBadges", &panel);
    for (int rank = 0; rank < kAchievementRankCount; ++rank) {
        const std::string index = std::to_string(rank);
        ot::GameObject& badge = engine.createObject("RankBadge" + index, &row);
        badge.addComponent<ot::Image>().setSprite("rank_badge_" + index);
        // The shine starts switched off and the pulse below does not play by itself, so a new
        // badge is at rest until something highlights it.
        badge.addComponent<ot::ShineEffect>().setEnabled(false);
        // A gentle pulse of the highlighted badge; it also plays while game time is stopped.
        auto& pulse = badge.addComponent<ot::TweenAnimation>();
        pulse.type = ot::TweenAnimationType::Scale;
        pulse.endValue = {1.15f, 1.15f, 1.15f};
        pulse.duration = 0.5f;
        pulse.loops = -1;
        pulse.loopType = ot::LoopType::Yoyo;
        pulse.ignoreTimeScale = true;
        pulse.autoPlay = false;
        // The rank in the id keeps the pulses apart: RankBadgePulse0 to RankBadgePulse4.
        pulse.id = "RankBadgePulse" + index;
        ot::Widgets::label(engine, "Name", badge, kRankNames[rank]);
        // Both lists grow once per pass, so entry 2 of each belongs to rank 2: the badge object
        // here, and the picture "rank_2", which is a different sprite from the badge's own
        // "rank_badge_2".
        controller.RanksList.push_back(&badge);
        controller.rankSprites.push_back("rank_" + index);
    }
}

void buildListPanel(ot::Engine& engine, ot::GameObject& root, AchievementController& controller) {
    ot::GameObject& panel = engine.createObject("AchievementPanel", &root);
    ot::Widgets::label(engine, "Title", panel, "Achievements");
    ot::GameObject& sliderObject = engine.createObject("RankSlider", &panel);
    ot::Slider& slider = sliderObject.addComponent<ot::Slider>();
    // Five ranks give a range of 0 to 4, so a slider value is the rank itself. The slider only
    // displays; the player cannot drag it.
    slider.setRange(0.0f, static_cast<float>(kAchievementRankCount - 1));
    slider.interactable = false;
    controller.rankSlider = &slider;
    buildRankBadges(engine, panel, controller);
    controller.spawnPoint = &engine.createObject("AchievementItems", &panel);
    ot::Widgets::button(engine, "CloseButton", panel, "Close").onClick.wire(panel, "setActive", false);
    controller.achievementPanel = &panel;
    // The panel is built in full and then hidden, so the screen stays out of sight until its
    // button is clicked.
    panel.setActive(false);
}

void buildRankUpgradedPanel(ot::Engine& engine, ot::GameObject& root, AchievementController& controller) {
    ot::GameObject& panel = engine.createObject("RankUpgradedPanel", &root);
    ot::Widgets::label(engine, "Title", panel, "Rank up!");
    controller.rankImage = &image(engine, "RankImage", panel, "rank_0");
    // Goes through the controller, unlike the list's Close button, which switches its panel off
    // directly.
    ot::Widgets::button(engine, "ContinueButton", panel, "Continue").onClick.wire(controller, "hideRankUpgradedScreen");
    controller.rankUpgradedPanel = &panel;
    panel.setActive(false);
}

AchievementController& buildRoot(ot::Engine& engine) {
    ot::GameObject& root = engine.createObject("AchievementScreen");
    auto& controller = root.addComponent<AchievementController>();
    controller.achievementList = &gameAchievementDefinitions(engine);
    // Stores the function, not a row, so the controller can make as many rows as it needs.
    controller.achievementDisplayItem = buildDisplayItem;
    buildListPanel(engine, root, controller);
    buildRankUpgradedPanel(engine, root, controller);
    return controller;
}

// The screen that will be live once the scene's creation steps have run: the one that survived an
// earlier menu, or else the one built now.
AchievementController& liveScreen(AchievementController& builtNow) {
    // An empty Instance, or one that is marked, falls back to the controller built now.
    AchievementController* survivor = AchievementController::Instance.get();
    return survivor && !survivor->marked() ? *survivor : builtNow;
}

// Opens the panel through the menu when there is one, then fills it.
void buildOpenButton(ot::Engine& engine, AchievementController& screen, MainMenuController* menu) {
    ot::Button& open = ot::Widgets::button(engine, "AchievementsButton", nullptr, "Achievements");
    if (menu) {
        open.onClick.wire(*menu, "showAchievementMenu");
    } else if (screen.achievementPanel) {
        open.onClick.wire(*screen.achievementPanel, "setActive", true);
    }
    // Wired in every case, so even without a menu or a panel the click still reaches
    // ShowAchievements.
    open.onClick.wire(screen, "ShowAchievements");
}

}  // namespace

ot::AchievementDefinitions& gameAchievementDefinitions(ot::Engine& engine) {
    auto& list = engine.assets().getOrCreate<ot::AchievementDefinitions>("GameAchievements");
    // The asset outlives the scene, so a menu built again finds the list already filled; without
    // this check each id would be added a second time.
    if (list.achievements.empty()) addGameAchievements(list);
    return list;
}

// Returns the controller built now, even when the button has been wired to a surviving one.
AchievementController& buildAchievementsScreen(ot::Engine& engine) {
    AchievementController& builtNow = buildRoot(engine);
    buildOpenButton(engine, liveScreen(builtNow), nullptr);
    return builtNow;
}

AchievementController& buildAchievementsScreen(ot::Engine& engine, MainMenuController& menu) {
    AchievementController& builtNow = buildRoot(engine);
    buildOpenButton(engine, liveScreen(builtNow), &menu);
    return builtNow;
}
