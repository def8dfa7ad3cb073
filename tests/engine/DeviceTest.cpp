/*
 * Checks the settings that stand in for the device: quality level, screen sleep and memory size.
 * Tests set a value, read back what was kept and count the log lines, as values out of range are
 * corrected and reported rather than stored. The settings live in the engine's device object, so a
 * second engine starts from its own defaults.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSettings.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class DeviceTest : public EngineFixture {
protected:
    QualitySettings& quality() { return engine.device().quality(); }
    Screen& screen() { return engine.device().screen(); }
    SystemInfo& systemInfo() { return engine.device().systemInfo(); }
};

TEST_F(DeviceTest, QualityStartsAtTheHighestOfThreeNamedLevels) {
    EXPECT_EQ(quality().names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(quality().qualityLevel(), 2);
    EXPECT_EQ(quality().levelName(), "High");
    EXPECT_EQ(quality().setCount(), 0);
}

TEST_F(DeviceTest, QualityIndexOutsideTheLevelsIsClampedWithOneLine) {
    struct Case {
        int asked;
        int level;
        const char* name;
        bool logged;
    };
    // Indexes run from 0 to 2 with three names: 3, 5 and 1000000 end at 2, and -1 ends at 0, each
    // with one line.
    const Case cases[] = {
        {0, 0, "Low", false}, {1, 1, "Medium", false}, {2, 2, "High", false},      {3, 2, "High", true},
        {5, 2, "High", true}, {-1, 0, "Low", true},    {1000000, 2, "High", true},
    };
    int sets = 0;
    for (const Case& c : cases) {
        Log::clear();
        quality().setQualityLevel(c.asked);
        EXPECT_EQ(quality().qualityLevel(), c.level) << c.asked;
        EXPECT_EQ(quality().levelName(), c.name) << c.asked;
        EXPECT_EQ(Log::size(), c.logged ? 1u : 0u) << c.asked;
        // Clamped requests count as sets too, so the counter rises by one per call whatever was
        // asked.
        EXPECT_EQ(quality().setCount(), ++sets);
    }
    EXPECT_TRUE(Log::contains("Quality level 1000000 is outside 0..2; using 2"));
}

TEST_F(DeviceTest, QualityChangeRemembersWhetherExpensiveChangesWereAsked) {
    quality().setQualityLevel(1);
    EXPECT_TRUE(quality().expensiveChangesApplied());
    // The one-argument call above asks for the expensive changes by default; here they are
    // declined, and the flag reflects the latest call.
    quality().setQualityLevel(0, false);
    EXPECT_FALSE(quality().expensiveChangesApplied());
    EXPECT_EQ(quality().setCount(), 2);
}

TEST_F(DeviceTest, RenamingLevelsKeepsTheLevelInsideTheNewList) {
    // The level was 2, which two names cannot hold, so it drops to the last valid index, 1.
    quality().setNames({"Fast", "Fastest"});
    EXPECT_EQ(quality().qualityLevel(), 1);
    EXPECT_EQ(quality().levelName(), "Fastest");
    // An empty list is refused with a line and the two earlier names stay, so there is still a
    // name for the current level.
    quality().setNames({});
    EXPECT_EQ(quality().levelCount(), 2);
    EXPECT_EQ(Log::count("Quality levels need at least one name"), 1u);
    // A longer list leaves the level at 1; it does not move up to the new highest.
    quality().setNames({"A", "B", "C", "D"});
    EXPECT_EQ(quality().qualityLevel(), 1);
    quality().setQualityLevel(3);
    EXPECT_EQ(quality().levelName(), "D");
}

TEST_F(DeviceTest, ScreenSleepTakesNeverTheSystemSettingOrSeconds) {
    struct Case {
        int asked;
        int kept;
        bool logged;
    };
    EXPECT_EQ(screen().sleepTimeout(), Screen::kSystemSetting);
    // Among numbers of seconds, 1 is accepted while 0 is not. Both 0 and -7 end at -2, the system
    // setting, with one line each.
    const Case cases[] = {
        {Screen::kNeverSleep, -1, false},
        {30, 30, false},
        {Screen::kSystemSetting, -2, false},
        {0, -2, true},
        {-7, -2, true},
        {1, 1, false},
    };
    for (const Case& c : cases) {
        Log::clear();
        screen().setSleepTimeout(c.asked);
        EXPECT_EQ(screen().sleepTimeout(), c.kept) << c.asked;
        EXPECT_EQ(Log::size(), c.logged ? 1u : 0u) << c.asked;
    }
    screen().setSleepTimeout(Screen::kNeverSleep);
    EXPECT_TRUE(screen().neverSleeps());
}

TEST_F(DeviceTest, SystemMemoryIsASettingAndNeverNegative) {
    EXPECT_EQ(systemInfo().systemMemorySize(), SystemInfo::kDefaultMemoryMegabytes);
    systemInfo().setSystemMemorySize(2500);
    EXPECT_EQ(systemInfo().systemMemorySize(), 2500);
    // A negative size becomes 0; the earlier 2500 is not kept.
    systemInfo().setSystemMemorySize(-1);
    EXPECT_EQ(systemInfo().systemMemorySize(), 0);
    EXPECT_EQ(Log::count("System memory size -1 MB is negative; using 0"), 1u);
}

TEST_F(DeviceTest, EachEngineHasItsOwnDevice) {
    // The first engine is moved off its defaults before the second is built, so any shared state
    // would show up in the second.
    quality().setQualityLevel(0);
    screen().setSleepTimeout(Screen::kNeverSleep);
    systemInfo().setSystemMemorySize(1024);
    engine.audio().setGlobalVolume(0.0f);
    Engine other;
    EXPECT_EQ(other.device().quality().qualityLevel(), 2);
    EXPECT_EQ(other.device().screen().sleepTimeout(), Screen::kSystemSetting);
    EXPECT_EQ(other.device().systemInfo().systemMemorySize(), SystemInfo::kDefaultMemoryMegabytes);
    EXPECT_FLOAT_EQ(other.audio().globalVolume(), 1.0f);
    // The other direction: a change in the second engine must leave the first at 0.
    other.device().quality().setQualityLevel(1);
    EXPECT_EQ(quality().qualityLevel(), 0);
}

}  // namespace
}  // namespace ot::test
