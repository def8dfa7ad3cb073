#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/tween/Tween.h"

namespace ot {
class AchievementDefinitions;
class GameObject;
class Image;
class Slider;
struct Achievement;
}  // namespace ot

// The achievements screen both scenes share: the list of the achievement store's achievements, the
// player's rank on a slider with a row of badges, and a rank-upgraded screen that stops game time
// while it shows. One instance lives for the whole run; a later copy removes its own object.
class AchievementController : public ot::Component, public ot::Inspectable {
    OT_CLASS(AchievementController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static inline const std::string kCurrentRankKey = "CurrentRank";
    static constexpr float kRankSliderSeconds = 0.6f;

    // The instance that survives scene loads; empty until the first one is created and once it is gone.
    static inline ot::Ref<AchievementController> Instance;

    // Opens the shared screen's panel for either scene's menu button; a missing screen or panel is
    // logged against `from`, the button's owner.
    static void showPanelFrom(const ot::Object& from);

    // ---- set in the scene ----
    ot::Ref<ot::GameObject> achievementPanel;
    // One badge per rank, indexed by rank number; each has a shine effect and an authored tween.
    std::vector<ot::Ref<ot::GameObject>> RanksList;
    ot::Ref<ot::Slider> rankSlider;
    ot::Ref<ot::GameObject> rankUpgradedPanel;
    ot::Ref<ot::Image> rankImage;
    // One picture per rank, same index as RanksList.
    std::vector<std::string> rankSprites;
    ot::Ref<ot::AchievementDefinitions> achievementList;
    // Parent of the list's rows.
    ot::Ref<ot::GameObject> spawnPoint;
    // Builds one row: an object carrying an AchievementDisplayItem.
    ot::Template achievementDisplayItem;

    // ---- working state ----
    // The rank drawn by the last ShowAchievements.
    int currentRank = 0;
    // Unlocked achievements at the last count.
    int counter = 0;

    void ShowAchievements();
    void ShowAllAchievements();
    virtual void DisplayAchievement(const ot::Achievement& achievement);
    // The gameplay's achievement report: it changes nothing.
    void AchievementProgress(std::string idOfAchievement);
    int countUnlockedAchievements();
    int getPlayerRank();
    void setPlayerRank(int rankNo);
    void deleteCreatedAchievements();
    void resetRanks();
    void animateCurrentRankNow();
    // No rule derives a rank: it does nothing.
    void checkAndSetRank();
    void showRankUpgradedScreen();
    void hideRankUpgradedScreen();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    void animateRankSlider();
    void hideRectangleBanner();
    ot::GameObject* badgeOf(int rank, const char* skipped);

    ot::Tween rankSliderTween;
};
