/*
 * Sets rain intensities inside and outside the range 0 to 1, and checks the value kept, the log
 * and the screen line.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/fx/RainEffect.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class RainEffectTest : public EngineFixture {};

TEST_F(RainEffectTest, IntensityStaysFromZeroToOne) {
    RainEffect& rain = engine.createObject("Rain").addComponent<RainEffect>();
    EXPECT_EQ(rain.intensity(), 0.0f);
    struct Case {
        float given;
        float kept;
        bool logged;
    };
    // Both limits are accepted silently, and each value outside is corrected with one log entry.
    // NaN needs its own handling, because clamping by comparison alone can let it through; it must
    // end up as 0.
    for (const Case c : {Case{0.5f, 0.5f, false}, Case{1.0f, 1.0f, false}, Case{1.2f, 1.0f, true},
                         Case{-0.1f, 0.0f, true}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f, true}}) {
        // Cleared per case so that the count belongs to this value only.
        Log::clear();
        rain.setIntensity(c.given);
        EXPECT_EQ(rain.intensity(), c.kept) << c.given;
        EXPECT_EQ(Log::size(), c.logged ? 1u : 0u) << c.given;
    }
    rain.setIntensity(0.25f);
    std::vector<std::string> lines;
    rain.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"rain 0.25"});
}

}  // namespace
}  // namespace ot::test
