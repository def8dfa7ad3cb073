/*
 * Drives the number guards with tables of good and bad input and checks both the value kept and
 * the warning logged. The fixture empties the shared log before a test starts, and reading the
 * line empties it again, so each check sees what was logged since the one before it. That order
 * matters: a guard call has to be followed by its own look at the log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberGuard.h"

namespace ot::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class NumberGuardTest : public ::testing::Test {
protected:
    NumberGuardTest() { Log::clear(); }
    // The one line written since the last look, or "" for none.
    std::string lastLine() {
        // Copied out before the clear, so the text outlives the log it came from. A second line,
        // or one at another level, fails the test here.
        const std::vector<LogLine> lines = Log::lines();
        Log::clear();
        if (lines.empty()) return "";
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.back().level, LogLevel::Warning);
        return lines.back().text;
    }
};

TEST_F(NumberGuardTest, AFloatIsCutToItsRangeAndNotANumberTakesTheFallbackEachWithOneLine) {
    struct Case {
        float value;
        float kept;
        const char* line;
    };
    const Case cases[] = {
        {5.0f, 5.0f, ""},
        {0.0f, 0.0f, ""},
        {10.0f, 10.0f, ""},
        {-1.0f, 0.0f, "Speed -1 is out of range; taken as 0"},
        {12.5f, 10.0f, "Speed 12.5 is out of range; taken as 10"},
        {kInf, 10.0f, "Speed inf is out of range; taken as 10"},
        {-kInf, 0.0f, "Speed -inf is out of range; taken as 0"},
        {kNaN, 7.0f, "Speed is not a number; taken as 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberGuard::clamp(c.value, 0.0f, 10.0f, 7.0f, "Speed"), c.kept) << c.value;
        EXPECT_EQ(lastLine(), c.line) << c.value;
        // The double overload must agree with the float one. The finite values in the table are
        // exact in both types, so widening changes neither the result nor the text.
        EXPECT_EQ(NumberGuard::clamp(static_cast<double>(c.value), 0.0, 10.0, 7.0, "Speed"), c.kept) << c.value;
        EXPECT_EQ(lastLine(), c.line) << c.value;
    }
}

TEST_F(NumberGuardTest, ASumStopsAtTheLimitItWouldPassWithOneLine) {
    struct Case {
        int a;
        int b;
        int sum;
        const char* line;
    };
    // Operands at the extremes are fine while the sum fits: INT_MIN + INT_MAX is -1 and logs
    // nothing. One step past either end stays at that end, and the line names both operands.
    const Case cases[] = {
        {2, 3, 5, ""},
        {INT_MAX, 0, INT_MAX, ""},
        {INT_MIN, INT_MAX, -1, ""},
        {INT_MAX, 1, INT_MAX, "Points 2147483647 + 1 is out of range; taken as 2147483647"},
        {INT_MIN, -1, INT_MIN, "Points -2147483648 + -1 is out of range; taken as -2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberGuard::add(c.a, c.b, "Points"), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(lastLine(), c.line) << c.a << " + " << c.b;
    }
}

TEST_F(NumberGuardTest, ADurationFromOutsideIsCutToWhatTheClockCanAdd) {
    struct Case {
        double seconds;
        std::int64_t micros;
        bool cut;
    };
    const Case cases[] = {
        {1.5, 1'500'000, false},
        {0.0, 0, false},
        {-2.0, 0, true},
        {static_cast<double>(kNaN), 0, true},
        {1e300, static_cast<std::int64_t>(Clock::kMaxSeconds) * Clock::kMicrosPerSecond, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::durationMicros(c.seconds, "Delay"), c.micros) << c.seconds;
        // The wording is left open here; just whether a line was written is compared.
        EXPECT_EQ(!lastLine().empty(), c.cut) << c.seconds;
    }
}

TEST_F(NumberGuardTest, TheTimeScaleStaysBetweenZeroAndItsLimitAndIgnoresNotANumber) {
    struct Case {
        float asked;
        float kept;
        bool logged;
    };
    // The rows share one clock and run in order. The not-a-number row expects the limit that the
    // infinity row left behind, so moving rows changes what is right.
    const Case cases[] = {
        {2.0f, 2.0f, false},
        {-3.0f, 0.0f, true},
        {1000.0f, Clock::kMaxTimeScale, true},
        {kInf, Clock::kMaxTimeScale, true},
        {kNaN, Clock::kMaxTimeScale, true},  // kept as the case before left it
        {0.5f, 0.5f, false},
    };
    Clock clock;
    for (const Case& c : cases) {
        clock.setTimeScale(c.asked);
        EXPECT_EQ(clock.timeScale(), c.kept) << c.asked;
        EXPECT_EQ(!lastLine().empty(), c.logged) << c.asked;
    }
}

}  // namespace
}  // namespace ot::test
