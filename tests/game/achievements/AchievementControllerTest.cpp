/*
 * Checks AchievementController on an object tree built in code: a single surviving instance, rows
 * filled from AchievementStore, a slider that climbs to the stored rank before that rank's badge
 * shines, and a rank-upgraded panel that stops game time. The fixture defines two achievements,
 * and makeController() builds the tree. The store loads on the controller's first frame, so saved
 * values go into prefs before that frame, which startedController() runs. ShowAchievements()
 * rebuilds the rows and starts the slider; the tests then advance time with seconds() and read the
 * widgets back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementController.h"
#include "game/ads/AdsCallerManager.h"
#include "platform/ads/BannerView.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "platform/feedback/AchievementDisplayItem.h"
#include "platform/feedback/AchievementProgressBar.h"
#include "platform/feedback/AchievementStore.h"
#include "platform/fx/ShineEffect.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Valid ranks run from 0 to 3, and the slider's range and the two rank lists are built from this
// number.
constexpr int kRanks = 4;

// Serves as the row template that the controller calls. The row is created without a parent; since
// the tests look for rows below spawnPoint, and one by the name "Row_many", placing and naming
// them is left to the controller.
GameObject& displayRow(Engine& e) {
    GameObject& row = e.createObject("Row");
    auto& item = row.addComponent<AchievementDisplayItem>();
    item.title = &e.createObject("Title", &row).addComponent<Text>();
    item.description = &e.createObject("Description", &row).addComponent<Text>();
    item.icon = &e.createObject("Icon", &row).addComponent<Image>();
    item.lockedBackground = &e.createObject("Locked", &row).addComponent<Image>();
    item.unlockedBackground = &e.createObject("Unlocked", &row).addComponent<Image>();
    GameObject& barObject = e.createObject("Bar", &row);
    auto& bar = barObject.addComponent<AchievementProgressBar>();
    bar.fill = &barObject.addComponent<Image>();
    bar.percentageText = &e.createObject("Percent", &barObject).addComponent<Text>();
    item.progressBar = &bar;
    return row;
}

class AchievementControllerTest : public EngineFixture {
protected:
    // These initialisers can use the engine because the EngineFixture base is constructed before
    // the members of this class.
    AchievementDefinitions& definitions = engine.assets().getOrCreate<AchievementDefinitions>("Achievements");
    PreferenceStore& prefs = engine.prefs();

    AchievementControllerTest() {
        // One achievement of each kind: "first" is either locked or unlocked, while "many" counts
        // up to 10. The order of these calls is the order expected of the rows.
        definitions.addSimple("first", "First", "Do it once", "locked_first", "open_first");
        definitions.addProgress("many", "Many", "Do it ten times", "locked_many", "open_many", 10);
    }

    // Built the way a scene builds it: every field is set before the creation step.
    AchievementController& makeController(const std::string& name = "Achievements") {
        GameObject& root = engine.instantiate([&](Engine& e) -> GameObject& {
            GameObject& o = e.createObject(name);
            auto& c = o.addComponent<AchievementController>();
            GameObject& panel = e.createObject("Panel", &o);
            c.achievementPanel = &panel;
            Slider& slider = e.createObject("RankSlider", &panel).addComponent<Slider>();
            slider.setRange(0.0f, static_cast<float>(kRanks - 1));
            // Starts away from 0 so that a reset of the slider can be seen.
            slider.setValue(2.0f);
            c.rankSlider = &slider;
            for (int rank = 0; rank < kRanks; ++rank) {
                GameObject& badge = e.createObject("Badge" + std::to_string(rank), &panel);
                // Shine and pulse both start at rest, so a badge that shines or plays later was
                // started by the controller.
                badge.addComponent<ShineEffect>().setEnabled(false);
                auto& pulse = badge.addComponent<TweenAnimation>();
                pulse.endValue = {2.0f, 2.0f, 2.0f};
                pulse.autoPlay = false;
                pulse.ignoreTimeScale = true;
                c.RanksList.push_back(&badge);
                c.rankSprites.push_back("rank" + std::to_string(rank));
            }
            c.spawnPoint = &e.createObject("Items", &panel);
            GameObject& upgraded = e.createObject("RankUpgraded", &o);
            c.rankImage = &e.createObject("RankImage", &upgraded).addComponent<Image>();
            // A marker value: if it is still there after the upgrade screen opens, the controller
            // left the picture alone.
            c.rankImage->setSprite("unchanged");
            upgraded.setActive(false);
            c.rankUpgradedPanel = &upgraded;
            c.achievementList = &definitions;
            // Assigns the function itself, to be called for new rows; no row exists at this point.
            c.achievementDisplayItem = displayRow;
            return o;
        });
        return *root.getComponent<AchievementController>();
    }

    // A controller that has had its first frame, so the store is loaded.
    AchievementController& startedController() {
        // The reference stays usable after the frame because this is the first instance; a second
        // controller would be destroyed in that frame.
        AchievementController& c = makeController();
        frames(1);
        return c;
    }

    static std::vector<AchievementDisplayItem*> rows(const AchievementController& c) {
        std::vector<AchievementDisplayItem*> out;
        for (Transform* child : c.spawnPoint->transform().children()) {
            // A destroyed row stays a child until the frame ends, so marked rows are left out to
            // count just the current list.
            if (!child->gameObject().marked())
                out.push_back(child->gameObject().getComponent<AchievementDisplayItem>());
        }
        return out;
    }
    static AchievementDisplayItem& row(const AchievementController& c, const std::string& title) {
        for (AchievementDisplayItem* item : rows(c)) {
            if (item->title->text() == title) return *item;
        }
        // Fails the test with the missing title, as there is no row to return a reference to.
        throw std::runtime_error("no row " + title);
    }
    static bool shining(const AchievementController& c, int rank) {
        return c.RanksList[static_cast<std::size_t>(rank)]->getComponent<ShineEffect>()->shining();
    }
    // Joins the numbers of the shining badges, so one comparison covers all four: "2" means that
    // badge 2 shines and the others do not, and an empty result means that none does.
    static std::string shiningBadges(const AchievementController& c) {
        std::string out;
        for (int rank = 0; rank < kRanks; ++rank) {
            if (shining(c, rank)) out += std::to_string(rank);
        }
        return out;
    }
    static int timesShone(const AchievementController& c, int rank) {
        return c.RanksList[static_cast<std::size_t>(rank)]->getComponent<ShineEffect>()->timesPlayed();
    }
    void openAndFinishSlider(AchievementController& c) {
        c.ShowAchievements();
        // The extra tenth of a second carries the clock past the end of the climb, so the badge
        // step has run too.
        seconds(AchievementController::kRankSliderSeconds + 0.1);
    }
};

// ---- one instance ---------------------------------------------------------------------------

TEST_F(AchievementControllerTest, FirstInstanceWinsAndSurvivesLoads) {
    AchievementController& first = makeController("First");
    EXPECT_EQ(AchievementController::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().persistent());

    AchievementController& copy = makeController("Copy");
    // The second controller is marked for destruction during its own creation but can still be
    // read until the frame ends, which the slider check below relies on.
    EXPECT_TRUE(copy.gameObject().marked());
    EXPECT_EQ(AchievementController::Instance.get(), &first);
    // The copy still resets its slider, and it never starts.
    EXPECT_EQ(copy.rankSlider->value(), 0.0f);
    frames(1);
    EXPECT_EQ(engine.findActive("Copy"), nullptr);
    EXPECT_EQ(AchievementController::Instance.get(), &first);
}

TEST_F(AchievementControllerTest, InstanceReadsEmptyOnceGoneAndANewOneTakesOver) {
    AchievementController& first = makeController("First");
    engine.destroy(&first.gameObject());
    frames(1);
    // The static reference must read as empty once its object is gone; otherwise the next
    // controller would take itself for a copy.
    EXPECT_FALSE(AchievementController::Instance);

    AchievementController& next = makeController("Next");
    EXPECT_EQ(AchievementController::Instance.get(), &next);
    EXPECT_FALSE(next.gameObject().marked());
}

TEST_F(AchievementControllerTest, AMarkedInstanceIsReplacedInTheSameFrame) {
    AchievementController& first = makeController("First");
    engine.destroy(&first.gameObject());
    // No frame runs after destroy(), so the first controller still exists and is only marked. It
    // must not count as the holder, or the new one would be marked as well and neither would
    // remain.
    AchievementController& next = makeController("Next");
    EXPECT_EQ(AchievementController::Instance.get(), &next);
    EXPECT_FALSE(next.gameObject().marked());
}

TEST_F(AchievementControllerTest, StartLoadsTheDefinitionsAndTheSavedStateOnce) {
    prefs.setInt(AchievementStore::unlockedKey("first"), 1);
    prefs.setInt(AchievementStore::progressKey("many"), 4);
    makeController();
    // Creation alone loads nothing; the two definitions and the saved values appear after the
    // first frame.
    EXPECT_TRUE(AchievementStore::of(engine).achievements().empty());
    frames(1);
    const auto& store = AchievementStore::of(engine);
    ASSERT_EQ(store.achievements().size(), 2u);
    EXPECT_TRUE(store.find("first")->unlockedStatus);
    EXPECT_EQ(store.find("many")->progressCurrentValue, 4);
}

// ---- the list -------------------------------------------------------------------------------

TEST_F(AchievementControllerTest, OpeningTwiceLeavesOneRowPerAchievement) {
    AchievementController& c = startedController();
    c.ShowAchievements();
    c.ShowAchievements();
    // Before the frame the first opening's rows are marked but may still be attached, so rows() is
    // used here. After the frame childCount() itself must be 2.
    EXPECT_EQ(rows(c).size(), 2u);
    frames(1);
    EXPECT_EQ(c.spawnPoint->transform().childCount(), 2u);
    c.ShowAchievements();
    frames(1);
    EXPECT_EQ(c.spawnPoint->transform().childCount(), 2u);
}

TEST_F(AchievementControllerTest, RowsShowTitleDescriptionPictureAndState) {
    prefs.setInt(AchievementStore::unlockedKey("first"), 1);
    prefs.setInt(AchievementStore::progressKey("many"), 3);
    AchievementController& c = startedController();
    c.ShowAchievements();
    ASSERT_EQ(rows(c).size(), 2u);
    EXPECT_EQ(rows(c)[0]->title->text(), "First");  // list order
    EXPECT_EQ(rows(c)[1]->gameObject().name(), "Row_many");

    AchievementDisplayItem& simple = row(c, "First");
    EXPECT_EQ(simple.description->text(), "Do it once");
    EXPECT_EQ(simple.icon->sprite, "open_first");
    EXPECT_TRUE(simple.unlockedBackground->gameObject().activeSelf());
    EXPECT_FALSE(simple.lockedBackground->gameObject().activeSelf());
    EXPECT_FALSE(simple.progressBar->gameObject().activeSelf());

    AchievementDisplayItem& progress = row(c, "Many");
    EXPECT_EQ(progress.icon->sprite, "locked_many");
    EXPECT_TRUE(progress.lockedBackground->gameObject().activeSelf());
    EXPECT_FALSE(progress.unlockedBackground->gameObject().activeSelf());
    EXPECT_TRUE(progress.progressBar->gameObject().activeSelf());
    // The saved progress of 3 against the target of 10 gives 0.3.
    EXPECT_FLOAT_EQ(progress.progressBar->barProgress(), 0.3f);
    EXPECT_EQ(progress.progressBar->percentageText->text(), "3/10");
}

TEST_F(AchievementControllerTest, ABarWithoutARisingRangeShowsEmptyAndStillReadsItsNumbers) {
    // Neither 0 nor -5 leaves a range that rises from 0, so there is no fraction to show. The bar
    // must stay visible and empty, and the text reads "0/0" even for the target of -5.
    definitions.addProgress("none", "None", "Nothing to do", "l", "u", 0);
    definitions.addProgress("below", "Below", "Lost its target", "l", "u", -5);
    AchievementController& c = startedController();
    c.ShowAchievements();
    for (const char* title : {"None", "Below"}) {
        SCOPED_TRACE(title);
        AchievementProgressBar& bar = *row(c, title).progressBar;
        EXPECT_TRUE(bar.gameObject().activeSelf());
        EXPECT_EQ(bar.barProgress(), 0.0f);
        EXPECT_EQ(bar.fill->fillAmount(), 0.0f);
        EXPECT_EQ(bar.percentageText->text(), "0/0");
    }
}

TEST_F(AchievementControllerTest, AReportChangesNoAchievement) {
    AchievementController& c = startedController();
    // Comparing keys shows that nothing was added or removed in the preferences. The loop below
    // checks the loaded states as well, because a key list does not show changed values.
    const auto keysBefore = prefs.keys();
    c.AchievementProgress("first");
    c.AchievementProgress("many");
    // An id that is not among the definitions has to pass without effect too.
    c.AchievementProgress("id6");
    EXPECT_EQ(prefs.keys(), keysBefore);
    for (const Achievement& a : AchievementStore::of(engine).achievements()) {
        EXPECT_FALSE(a.unlockedStatus) << a.id;
        EXPECT_EQ(a.progressCurrentValue, 0) << a.id;
    }
}

TEST_F(AchievementControllerTest, CountsUnlockedAchievements) {
    prefs.setInt(AchievementStore::unlockedKey("many"), 1);
    AchievementController& c = startedController();
    EXPECT_EQ(c.countUnlockedAchievements(), 1);
    // Unlocked after loading, so the count must be taken again when the list opens: one saved plus
    // this one makes 2.
    AchievementStore::of(engine).unlockAchievement("first");
    c.ShowAchievements();
    EXPECT_EQ(c.counter, 2);
}

TEST_F(AchievementControllerTest, AMissingTemplateOrSpawnPointLogsAndShowsNothing) {
    AchievementController& c = startedController();
    c.achievementDisplayItem = nullptr;
    c.ShowAchievements();
    EXPECT_TRUE(Log::contains("no display item template"));
    EXPECT_TRUE(rows(c).empty());
    c.achievementDisplayItem = displayRow;
    // Keeps hold of the container, because the controller's field is cleared next and the test
    // still has to see that no row was put there.
    Ref<GameObject> items = c.spawnPoint;
    c.spawnPoint = nullptr;
    c.ShowAchievements();
    EXPECT_TRUE(Log::contains("no spawn point"));
    EXPECT_EQ(items->transform().childCount(), 0u);
}

TEST_F(AchievementControllerTest, ShowingHidesTheRectangleBanner) {
    GameObject& adsObject = engine.instantiate([](Engine& e) -> GameObject& {
        GameObject& o = e.createObject("AdsCallerManager");
        o.addComponent<AdsCallerManager>().Use2ndBannerBool = true;
        return o;
    });
    AdsCallerManager& ads = *adsObject.getComponent<AdsCallerManager>();
    ads.RectangleBanner =
        BannerView::create(AdsService::of(engine), "unit/rect", AdSize::mediumRectangle(), AdPosition::Bottom);
    AchievementController& c = startedController();
    // Makes sure the banner starts out visible; otherwise the check after opening would prove
    // nothing.
    ASSERT_FALSE(ads.RectangleBanner->hidden());
    c.ShowAchievements();
    EXPECT_TRUE(ads.RectangleBanner->hidden());
}

// ---- rank -----------------------------------------------------------------------------------

TEST_F(AchievementControllerTest, WithoutAStoredRankTheSliderGoesToZeroAndBadgeZeroShines) {
    AchievementController& c = startedController();
    c.ShowAchievements();
    EXPECT_EQ(c.rankSlider->value(), 0.0f);
    // The slider already stands at 0, the target rank, yet the badge must wait until the animation
    // time has passed.
    EXPECT_EQ(shiningBadges(c), "");
    seconds(AchievementController::kRankSliderSeconds + 0.1);
    EXPECT_EQ(c.currentRank, 0);
    EXPECT_EQ(c.rankSlider->value(), 0.0f);
    EXPECT_EQ(shiningBadges(c), "0");
    // Reading a missing rank as 0 must not write that 0 to the preferences.
    EXPECT_FALSE(prefs.hasKey(AchievementController::kCurrentRankKey));
}

TEST_F(AchievementControllerTest, TheSliderClimbsToTheStoredRankInRealTimeThenItsBadgeShines) {
    AchievementController& c = startedController();
    c.setPlayerRank(2);
    EXPECT_EQ(prefs.getInt("CurrentRank"), 2);
    // With game time stopped, the slider can move only if it runs on real time.
    engine.clock().setTimeScale(0.0f);
    c.ShowAchievements();
    // After 0.3 seconds the slider is still between 0 and 2 and no badge shines; after 0.7 seconds
    // in total it has arrived.
    seconds(0.3);
    EXPECT_GT(c.rankSlider->value(), 0.0f);
    EXPECT_LT(c.rankSlider->value(), 2.0f);
    EXPECT_EQ(shiningBadges(c), "");
    seconds(0.4);
    EXPECT_EQ(c.rankSlider->value(), 2.0f);
    EXPECT_EQ(shiningBadges(c), "2");
    EXPECT_TRUE(c.RanksList[2]->getComponent<TweenAnimation>()->isPlaying());
}

TEST_F(AchievementControllerTest, ReopeningEndsTheRunningSliderAnimationFirst) {
    AchievementController& c = startedController();
    c.setPlayerRank(3);
    c.ShowAchievements();
    seconds(0.3);
    // Changes the target while the climb towards 3 is under way. If that first animation went on,
    // it could move the slider away from 1 or make badge 3 shine, so the play counts are checked
    // as well as the final state.
    c.setPlayerRank(1);
    c.ShowAchievements();
    seconds(AchievementController::kRankSliderSeconds + 0.1);
    EXPECT_EQ(c.rankSlider->value(), 1.0f);
    EXPECT_EQ(shiningBadges(c), "1");
    EXPECT_EQ(timesShone(c, 3), 0);
    EXPECT_EQ(timesShone(c, 1), 1);
}

TEST_F(AchievementControllerTest, ReopeningPutsEveryBadgeAtRest) {
    AchievementController& c = startedController();
    c.setPlayerRank(1);
    openAndFinishSlider(c);
    // Stands in for a pulse caught halfway to its end scale of 2. Reopening must bring the scale
    // back to one as well as stop the tween.
    c.RanksList[1]->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    c.ShowAchievements();
    EXPECT_EQ(shiningBadges(c), "");
    EXPECT_FALSE(c.RanksList[1]->getComponent<TweenAnimation>()->isPlaying());
    EXPECT_EQ(c.RanksList[1]->transform().localScale(), Vector3::one());
    EXPECT_EQ(c.rankSlider->value(), 0.0f);
}

TEST_F(AchievementControllerTest, ARankUpgradeStopsGameTimeUntilItIsHidden) {
    AchievementController& c = startedController();
    c.setPlayerRank(3);
    // Set to a value other than 1 to show that hiding the screen sets normal speed and does not
    // bring back the earlier 0.5.
    engine.clock().setTimeScale(0.5f);
    c.showRankUpgradedScreen();
    EXPECT_TRUE(c.rankUpgradedPanel->activeSelf());
    EXPECT_EQ(c.rankImage->sprite, "rank3");
    frames(1);
    const float pausedAt = engine.clock().time();
    seconds(2.0);
    EXPECT_EQ(engine.clock().time(), pausedAt);

    c.hideRankUpgradedScreen();
    EXPECT_FALSE(c.rankUpgradedPanel->activeSelf());
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    seconds(1.0);
    // One real second at full speed adds about one second of game time; at the earlier half speed
    // it would add about 0.5 and fail here.
    EXPECT_GT(engine.clock().time(), pausedAt + 0.9f);
}

TEST_F(AchievementControllerTest, ARankOutsideTheBadgesLogsOnceAndSkipsOnlyTheBadgeAndPicture) {
    AchievementController& c = startedController();
    // Covers a negative rank, the first number past the last badge, which is 4, and one far beyond
    // it.
    for (int stored : {-1, kRanks, 99}) {
        SCOPED_TRACE(stored);
        Log::clear();
        c.setPlayerRank(stored);
        openAndFinishSlider(c);
        EXPECT_EQ(Log::count("has no badge"), 1u);
        EXPECT_EQ(shiningBadges(c), "");
        // The bad rank must not cut the opening short: the list is still filled with both rows.
        EXPECT_EQ(rows(c).size(), 2u);

        c.showRankUpgradedScreen();
        EXPECT_EQ(Log::count("has no picture"), 1u);
        EXPECT_EQ(c.rankImage->sprite, "unchanged");
        EXPECT_EQ(engine.clock().timeScale(), 0.0f);
        EXPECT_TRUE(c.rankUpgradedPanel->activeSelf());
        // Also puts the panel and game speed back, so the next rank starts from the same state.
        c.hideRankUpgradedScreen();
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        EXPECT_FALSE(c.rankUpgradedPanel->activeSelf());
    }
}

TEST_F(AchievementControllerTest, TheScreenReadsTheRankAndTheRowStates) {
    prefs.setInt(AchievementStore::unlockedKey("first"), 1);
    AchievementController& c = startedController();
    c.setPlayerRank(2);
    // A closed panel must add no line, even though a rank is stored and an achievement is
    // unlocked.
    c.achievementPanel->setActive(false);
    std::vector<std::string> lines;
    c.describeScreen(lines);
    EXPECT_TRUE(lines.empty());

    c.achievementPanel->setActive(true);
    c.ShowAchievements();
    c.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"achievements: rank 2, 1 of 2 unlocked"});
    lines.clear();
    // The controller's line gives just the totals; each row describes its own state and icon.
    row(c, "First").describeScreen(lines);
    row(c, "Many").describeScreen(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"unlocked, icon open_first", "locked, icon locked_many"}));

    lines.clear();
    c.showRankUpgradedScreen();
    c.describeScreen(lines);
    // The achievement panel is still open and may add its own line, so just the last one is
    // compared.
    EXPECT_EQ(lines.back(), "rank upgraded to 2, game time stopped");
}

}  // namespace
}  // namespace ot::test
