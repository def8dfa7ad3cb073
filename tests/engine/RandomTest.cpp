/*
 * Pins down seeded random draws and the shared log. Generators are compared draw by draw, so both
 * must be asked in the same order to stay in step. The log is shared by the whole program, so its
 * test clears it before writing and takes its echo off afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"

namespace ot {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundFloatRangesIncludeBoth) {
    Random r(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawTop |= v == 2;
        const float f = r.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(r.range(5, 5), 5);
    // A reversed range gives its lower bound, just as an empty one does.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(RandomTest, ScriptedValuesComeFirstByKind) {
    Random r(1);
    r.scriptInt(4);
    r.scriptInt(9);
    r.scriptFloat(0.25f);
    // The float is asked for first although two ints were queued before it, so each kind has its
    // own queue.
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.range(0, 100), 4);
    EXPECT_EQ(r.range(0, 100), 9);
    Random fresh(1);
    // Scripted values use up no random draws: the third int equals the first draw of an untouched
    // generator with the same seed.
    EXPECT_EQ(r.range(0, 100), fresh.range(0, 100));
}

TEST(LogTest, KeepsLinesWithLevelsAndEchoes) {
    Log::clear();
    std::vector<std::string> echoed;
    Log::setEcho([&](const LogLine& l) { echoed.push_back(std::string(Log::levelName(l.level)) + " " + l.text); });
    Log::info("one");
    Log::warning("two");
    Log::error("three two");
    // The echo refers to a local vector, so it is removed before that vector goes away.
    Log::setEcho(nullptr);
    EXPECT_EQ(Log::size(), 3u);
    EXPECT_EQ(Log::count("two"), 2u);
    EXPECT_EQ(Log::linesSince(2).at(0).level, LogLevel::Error);
    EXPECT_EQ(echoed, (std::vector<std::string>{"info one", "warning two", "error three two"}));
}

}  // namespace
}  // namespace ot
