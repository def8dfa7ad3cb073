/*
 * Runs the achievements screen and the rank-up panel from one instance that outlives scene
 * changes. Opening the screen counts the unlocked achievements, reads the saved rank, clears the
 * old rows, slides the rank slider and builds one row for each achievement in the store. The badge
 * of the current rank is highlighted when the slide completes. The saved rank lives in the
 * preferences, while currentRank and counter are copies that the screen refreshes when it opens.
 * Missing scene parts are skipped, in many cases with a log line.
 */
#include "game/achievements/AchievementController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TweenManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "platform/feedback/AchievementDisplayItem.h"
#include "platform/feedback/AchievementProgressBar.h"
#include "platform/feedback/AchievementStore.h"
#include "platform/fx/ShineEffect.h"

namespace {

// Row parts are optional: an empty reference is skipped, so a template may leave out either
// background.
void setActive(const ot::Ref<ot::Image>& part, bool active) {
    if (part) part->gameObject().setActive(active);
}

std::string rankRange(std::size_t count) {
    // Zero is handled apart because count is unsigned and count - 1 would wrap round to a huge
    // number. Five entries give "ranks 0 to 4".
    return count == 0 ? std::string("there are none") : fmt::format("ranks 0 to {}", count - 1);
}

}  // namespace

void AchievementController::registerMethods(ot::ClassInfo& cls) {
    cls.method("ShowAchievements", &AchievementController::ShowAchievements);
    cls.method("ShowAllAchievements", &AchievementController::ShowAllAchievements);
    cls.method("AchievementProgress", &AchievementController::AchievementProgress);
    cls.method("countUnlockedAchievements", &AchievementController::countUnlockedAchievements);
    cls.method("getPlayerRank", &AchievementController::getPlayerRank);
    cls.method("setPlayerRank", &AchievementController::setPlayerRank);
    cls.method("deleteCreatedAchievements", &AchievementController::deleteCreatedAchievements);
    cls.method("resetRanks", &AchievementController::resetRanks);
    cls.method("animateCurrentRankNow", &AchievementController::animateCurrentRankNow);
    cls.method("checkAndSetRank", &AchievementController::checkAndSetRank);
    cls.method("showRankUpgradedScreen", &AchievementController::showRankUpgradedScreen);
    cls.method("hideRankUpgradedScreen", &AchievementController::hideRankUpgradedScreen);
}

// ---- single instance ---------------------------------------------------------------------

void AchievementController::awake() {
    // An instance already marked for destruction counts as gone, so a new controller can take its
    // place in the same frame.
    if (!Instance || Instance->marked()) {
        Instance = this;
        engine().dontDestroyOnLoad(gameObject());
    } else if (Instance.get() != this) {
        // The menu is built again after every return from the open world: the first screen stays.
        engine().destroy(&gameObject());
    }
    if (rankSlider) rankSlider->setValue(0.0f);
}

void AchievementController::start() {
    ot::AchievementStore& store = ot::AchievementStore::of(engine());
    // Without a list the method stops before both loads, so the saved achievements are not read
    // here either.
    if (!achievementList) {
        ot::Log::warning(*this, "no achievement list is set; the store keeps what it holds");
        return;
    }
    // The definitions go in first and the saved state is loaded after them; keep this order.
    store.loadAchievementList(*achievementList);
    store.loadSavedAchievements();
}

// ---- the screen --------------------------------------------------------------------------

void AchievementController::showPanelFrom(const ot::Object& from) {
    AchievementController* achievements = Instance.get();
    if (!achievements) {
        ot::Log::warning(from, "no achievements screen; nothing to show");
        return;
    }
    // This only switches the panel on. The rank, the count and the rows are filled by
    // ShowAchievements, which is not called here.
    if (ot::GameObject* panel = achievements->achievementPanel.get()) {
        panel->setActive(true);
    } else {
        ot::Log::warning(from, "the achievements screen has no panel; nothing to show");
    }
}

// The order matters. currentRank must be read before animateRankSlider uses it as the target, and
// the clearing step must come before the slide and the new rows, because it sets the slider to 0
// and destroys what is under the spawn point. With a saved rank of 3 the slider drops to 0, slides
// to 3, and then badge 3 is highlighted.
void AchievementController::ShowAchievements() {
    countUnlockedAchievements();
    currentRank = getPlayerRank();
    deleteCreatedAchievements();
    animateRankSlider();
    ShowAllAchievements();
    hideRectangleBanner();
}

void AchievementController::animateRankSlider() {
    // A tween still running from an earlier opening would otherwise finish over the new one.
    rankSliderTween.kill();
    ot::Slider* slider = rankSlider.get();
    if (!slider) {
        ot::Log::warning(*this, "no rank slider; the rank badge is highlighted at once");
        // The highlight normally waits for the slide to complete; with nothing to slide it has to
        // be started here.
        animateCurrentRankNow();
        return;
    }
    // The callback runs later, when the controller may already be gone, so it holds a reference it
    // can test instead of a bare this.
    const ot::Ref<AchievementController> self(this);
    rankSliderTween = engine()
                          .tweens()
                          .sliderValue(*slider, static_cast<float>(currentRank), kRankSliderSeconds)
                          .setUpdate(true)
                          .onComplete([self] {
                              if (AchievementController* controller = self.get()) controller->animateCurrentRankNow();
                          });
}

void AchievementController::hideRectangleBanner() {
    if (AdsCallerManager* ads = AdsCallerManager::Instance()) ads->HideBanner_2();
}

// Only adds rows. Calling it twice without deleteCreatedAchievements in between lists each
// achievement twice.
void AchievementController::ShowAllAchievements() {
    if (!achievementDisplayItem) {
        ot::Log::error(*this, "no display item template; the list stays empty");
        return;
    }
    if (!spawnPoint) {
        ot::Log::error(*this, "no spawn point for the list; the list stays empty");
        return;
    }
    // A copy: a row's creation step must not be able to change the list being walked.
    const std::vector<ot::Achievement> achievements = ot::AchievementStore::of(engine()).achievements();
    for (const ot::Achievement& achievement : achievements) DisplayAchievement(achievement);
}

void AchievementController::DisplayAchievement(const ot::Achievement& achievement) {
    if (!achievementDisplayItem || !spawnPoint) return;
    ot::GameObject& row = engine().instantiate(achievementDisplayItem);
    // Named after its achievement, so each row can be told apart on screen.
    row.setName(row.name() + "_" + achievement.id);
    row.transform().setParent(&spawnPoint->transform(), true);
    // Set after the change of parent, so the row ends at local scale 1 whatever scale it had
    // before.
    row.transform().setLocalScale(ot::Vector3::one());
    ot::AchievementDisplayItem* item = row.getComponentInChildren<ot::AchievementDisplayItem>(true);
    if (!item) {
        ot::Log::error(*this, fmt::format("the display item template has no AchievementDisplayItem; "
                                          "\"{}\" is not shown",
                                          achievement.id));
        return;
    }
    const bool unlocked = achievement.unlockedStatus;
    if (item->title) item->title->setText(achievement.title);
    if (item->description) item->description->setText(achievement.description);
    if (item->icon) item->icon->setSprite(unlocked ? achievement.unlockedImage : achievement.lockedImage);
    setActive(item->lockedBackground, !unlocked);
    setActive(item->unlockedBackground, unlocked);

    ot::AchievementProgressBar* bar = item->progressBar.get();
    if (!bar) return;
    // An achievement without progress hides the bar, and the early return leaves its text
    // untouched.
    if (!achievement.isProgress()) {
        bar->gameObject().setActive(false);
        return;
    }
    bar->gameObject().setActive(true);
    // The bar runs from 0 to the target: 3 steps of 10 fill it to 3 on a scale of 0 to 10, and the
    // text reads "3/10".
    bar->setBar(static_cast<float>(achievement.progressCurrentValue), 0.0f,
                static_cast<float>(achievement.progressTarget));
    if (bar->percentageText) {
        bar->percentageText->setText(
            fmt::format("{}/{}", achievement.progressCurrentValue, achievement.progressTarget));
    }
}

void AchievementController::AchievementProgress(std::string) {}

// Recounts from zero and also stores the result in counter, which describeScreen prints. An unlock
// made after this call is not in that line until the next count.
int AchievementController::countUnlockedAchievements() {
    counter = 0;
    for (const ot::Achievement& achievement : ot::AchievementStore::of(engine()).achievements()) {
        if (achievement.unlockedStatus) ++counter;
    }
    return counter;
}

// Also puts the badges and the slider back to rest, even when there is no spawn point. Every child
// of the spawn point is destroyed, not only the rows made here, so keep permanent objects out of
// it.
void AchievementController::deleteCreatedAchievements() {
    resetRanks();
    if (rankSlider) rankSlider->setValue(0.0f);
    if (!spawnPoint) return;
    // Walk a copy: destroying marks the rows now and frees them at the end of the frame.
    const std::vector<ot::Transform*> rows = spawnPoint->transform().children();
    for (ot::Transform* row : rows) engine().destroy(&row->gameObject());
}

// ---- rank --------------------------------------------------------------------------------

int AchievementController::getPlayerRank() { return engine().prefs().getInt(kCurrentRankKey, 0); }

// Writes the preference only, without a range check. currentRank keeps its old value until
// ShowAchievements reads the rank again, and badgeOf and showRankUpgradedScreen deal with ranks
// that have no entry.
void AchievementController::setPlayerRank(int rankNo) { engine().prefs().setInt(kCurrentRankKey, rankNo); }

void AchievementController::checkAndSetRank() {}

// Puts every badge back to its resting look, so that only the current rank stands out later. The
// tween is paused before the scale is set, so a badge stopped in mid-animation still ends at scale
// 1.
void AchievementController::resetRanks() {
    for (const ot::Ref<ot::GameObject>& badge : RanksList) {
        if (!badge) continue;
        if (auto* shine = badge->getComponent<ot::ShineEffect>()) shine->setEnabled(false);
        if (auto* tween = badge->getComponent<ot::TweenAnimation>()) tween->pause();
        badge->transform().setLocalScale(ot::Vector3::one());
    }
}

ot::GameObject* AchievementController::badgeOf(int rank, const char* skipped) {
    // The sign is tested before the cast, since a negative rank would become a huge index. An
    // empty slot inside the range fails as well: with five badges, rank 5 and an unset slot 2 both
    // give the warning and null.
    if (rank >= 0 && static_cast<std::size_t>(rank) < RanksList.size() && RanksList[static_cast<std::size_t>(rank)]) {
        return RanksList[static_cast<std::size_t>(rank)].get();
    }
    ot::Log::warning(*this, fmt::format("rank {} has no badge ({}); {}", rank, rankRange(RanksList.size()), skipped));
    return nullptr;
}

// The counterpart of resetRanks for a single badge: the shine goes on and the paused tween
// restarts from its beginning.
void AchievementController::animateCurrentRankNow() {
    ot::GameObject* badge = badgeOf(currentRank, "no badge is highlighted");
    if (!badge) return;
    if (auto* shine = badge->getComponent<ot::ShineEffect>()) shine->setEnabled(true);
    if (auto* tween = badge->getComponent<ot::TweenAnimation>()) tween->restart();
}

void AchievementController::showRankUpgradedScreen() {
    // Game time stays stopped until hideRankUpgradedScreen sets the scale back, so each showing
    // needs a matching hide.
    engine().clock().setTimeScale(0.0f);
    if (rankUpgradedPanel) rankUpgradedPanel->setActive(true);
    const int rank = getPlayerRank();
    // The panel is already open at this point; a rank without a picture only leaves the old sprite
    // in place.
    if (rank < 0 || static_cast<std::size_t>(rank) >= rankSprites.size()) {
        ot::Log::warning(*this, fmt::format("rank {} has no picture ({}); the picture is left as it is", rank,
                                            rankRange(rankSprites.size())));
        return;
    }
    if (rankImage) rankImage->setSprite(rankSprites[static_cast<std::size_t>(rank)]);
}

void AchievementController::hideRankUpgradedScreen() {
    // Sets the scale to 1, not to the value it had before the panel opened.
    engine().clock().setTimeScale(1.0f);
    if (rankUpgradedPanel) rankUpgradedPanel->setActive(false);
}

// ---- screen printing ---------------------------------------------------------------------

void AchievementController::describeScreen(std::vector<std::string>& lines) const {
    if (achievementPanel && achievementPanel->activeInHierarchy()) {
        const std::size_t total = ot::AchievementStore::of(engine()).achievements().size();
        // The rank and the unlocked count are the copies from the last refresh, while the total is
        // read from the store now.
        lines.push_back(fmt::format("achievements: rank {}, {} of {} unlocked", currentRank, counter, total));
    }
    if (rankUpgradedPanel && rankUpgradedPanel->activeInHierarchy()) {
        // Reads the saved rank directly, so it can differ from the currentRank printed above until
        // the achievements screen is opened again.
        lines.push_back(
            fmt::format("rank upgraded to {}, game time stopped", engine().prefs().getInt(kCurrentRankKey, 0)));
    }
}
