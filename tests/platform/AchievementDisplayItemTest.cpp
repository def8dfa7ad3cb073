/*
 * Checks the progress bar's fill for ordinary and degenerate ranges, and the row that displays an
 * achievement: when it is removed and how it describes itself as text. The row takes its state
 * from which background object is active, so the tests switch those objects instead of setting a
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "platform/feedback/AchievementDisplayItem.h"
#include "platform/feedback/AchievementProgressBar.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using AchievementDisplayItemTest = EngineFixture;

TEST_F(AchievementDisplayItemTest, TheBarFillsByItsRangeAndShowsEmptyWhenTheRangeDoesNotRise) {
    AchievementProgressBar& bar = engine.createObject("Bar").addComponent<AchievementProgressBar>();
    bar.fill = &bar.gameObject().addComponent<Image>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float current, minimum, maximum, shown;
    };
    // The fill is the share of the range, held to 0..1: 6 in 2..10 gives (6 - 2) / (10 - 2) = 0.5,
    // and 12 in 0..10 gives 1. Equal or falling limits, a NaN value and infinite limits all give
    // 0.
    for (const Case& c :
         {Case{3, 0, 10, 0.3f}, Case{-2, 0, 10, 0}, Case{12, 0, 10, 1}, Case{6, 2, 10, 0.5f}, Case{0, 0, 0, 0},
          Case{5, 5, 5, 0}, Case{3, 0, -4, 0}, Case{nan, 0, 10, 0}, Case{1, -inf, inf, 0}}) {
        SCOPED_TRACE(testing::Message() << c.current << " in " << c.minimum << ".." << c.maximum);
        // Fills the bar to 0.7 first, so a case that expects 0 cannot pass on a value left
        // untouched.
        bar.setBar(7, 0, 10);
        bar.setBar(c.current, c.minimum, c.maximum);
        EXPECT_FLOAT_EQ(bar.barProgress(), c.shown);
        EXPECT_FLOAT_EQ(bar.fill->fillAmount(), c.shown);
    }
}

TEST_F(AchievementDisplayItemTest, DeleteMeRemovesTheRowAtTheEndOfTheFrame) {
    GameObject& row = engine.createObject("Row");
    AchievementDisplayItem& item = row.addComponent<AchievementDisplayItem>();
    engine.createObject("Title", &row);
    Ref<GameObject> kept(&row);
    item.deleteMe();
    // The row is only marked at this point. It goes when the frame ends, after which the Ref reads
    // as empty.
    EXPECT_TRUE(row.marked());
    frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(AchievementDisplayItemTest, TheRowReadsAsTheStateItsBackgroundsShow) {
    GameObject& row = engine.createObject("Row");
    AchievementDisplayItem& item = row.addComponent<AchievementDisplayItem>();
    std::vector<std::string> lines;
    // No background is wired yet, which must give "no state". Each call appends to the same list,
    // so the three results are compared together.
    item.describeScreen(lines);
    item.lockedBackground = &engine.createObject("Locked", &row).addComponent<Image>();
    item.unlockedBackground = &engine.createObject("Unlocked", &row).addComponent<Image>();
    item.icon = &engine.createObject("Icon", &row).addComponent<Image>();
    item.icon->setSprite("cup");
    item.unlockedBackground->gameObject().setActive(false);
    item.describeScreen(lines);
    item.lockedBackground->gameObject().setActive(false);
    item.unlockedBackground->gameObject().setActive(true);
    item.describeScreen(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"no state", "locked, icon cup", "unlocked, icon cup"}));
}

}  // namespace
}  // namespace ot::test
