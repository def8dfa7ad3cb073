/*
 * Drives the day clock through engine frames and checks what it leaves behind: the three texts,
 * the stored day, the sun, the sky's exposure, the rain and the thunder channel. The fixture
 * builds a clock with its neighbours, and the start then runs in the following frame, so whatever
 * the start reads (preferences, scripted random numbers, the sky) has to be in place before that
 * frame. The time itself is set after it, through the clock's d. Tests that need several clocks
 * destroy one and run a frame before making the next, because the sky, the preferences and the
 * thunder channel are shared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/gameplay/daynight/TimeController_I.h"
#include "platform/fx/RainEffect.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using namespace std::chrono;

// Builds a time in the clock's own fixed year, in whole milliseconds like the clock's d, so a test
// can assign it directly.
TimeController_I::DateTime at(unsigned month, unsigned dayOfMonth, int hour, int minute, int second = 0) {
    const year_month_day date{year{TimeController_I::kYear}, std::chrono::month{month}, day{dayOfMonth}};
    return time_point_cast<milliseconds>(sys_days{date} + hours{hour} + minutes{minute} + seconds{second});
}

class TimeController_ITest : public EngineFixture {
protected:
    TimeController_ITest() {
        engine.render().setSkybox(Material("Skybox"));
        // One channel serves all clocks of a test, so its count of raises goes on across them; a
        // test with several clocks has to compare against a count taken earlier.
        thunder = std::make_unique<GameEvent>("thunderStormEvent");
    }

    // Creates the clock; its start (and first step) runs in the next frame.
    TimeController_I& makeClock(float multiplier = 1.0f) {
        GameObject& obj = engine.createObject("TimeController");
        auto& clock = obj.addComponent<TimeController_I>();
        clock.timeText = &engine.createObject("TimeText").addComponent<Text>();
        clock.amPmText = &engine.createObject("AmPmText").addComponent<Text>();
        clock.dayText = &engine.createObject("DayText").addComponent<Text>();
        clock.directionalLight = &engine.createObject("Sun").addComponent<Light>();
        clock.rscrpt = &engine.createObject("Rain").addComponent<RainEffect>();
        clock.thunderStormEvent = thunder.get();
        clock.timeMultiplyer = multiplier;
        return clock;
    }
    // The frame run here is the clock's first, so values that the start would overwrite can be set
    // on the result. Use makeClock instead when something must be prepared for the start.
    TimeController_I& startedClock(float multiplier = 1.0f) {
        TimeController_I& clock = makeClock(multiplier);
        frames(1);
        return clock;
    }
    std::string shown(const TimeController_I& clock) {
        return clock.timeText->text() + " " + clock.amPmText->text() + " " + clock.dayText->text();
    }
    float exposure() { return engine.render().skybox()->getFloat("_Exposure"); }

    std::unique_ptr<GameEvent> thunder;
};

TEST_F(TimeController_ITest, FirstStartEverIsSevenInTheEveningOnDayOneAtNight) {
    TimeController_I& clock = startedClock();
    EXPECT_EQ(shown(clock), "07:00 PM Day1");
    EXPECT_EQ(engine.prefs().getInt("isFirstTime"), 1);
    // The keys differ only in the case of their first letter. The clock must write the lower-case
    // one and leave the other absent.
    EXPECT_FALSE(engine.prefs().hasKey("IsFirstTime"));
    EXPECT_EQ(engine.prefs().getInt("Day"), 1);
    EXPECT_EQ(clock.directionalLight->intensity(), 0.0f);
    EXPECT_FLOAT_EQ(exposure(), 0.1f);
    EXPECT_EQ(TimeController_I::instance.get(), &clock);
}

TEST_F(TimeController_ITest, LaterStartsDrawTheHourAndReadTheStoredDay) {
    struct Case {
        int draw;
        int storedDay;
        const char* shown;
        float light;
        float exposure;
    };
    // Draws 0 and 3 give seven in the evening and 4 and 9 give eight in the morning, so the hour
    // changes between 3 and 4. Evening rows start with the night values, light 0 and exposure 0.1,
    // and morning rows with 1.4 and 0.6.
    for (const Case c : {Case{3, 5, "07:00 PM Day5", 0.0f, 0.1f}, Case{4, 5, "08:00 AM Day5", 1.4f, 0.6f},
                         Case{0, 31, "07:00 PM Day31", 0.0f, 0.1f}, Case{9, 1, "08:00 AM Day1", 1.4f, 0.6f},
                         // July has no day 32 (incrementDay on the 31st stores it) nor day 0.
                         Case{4, 32, "08:00 AM Day1", 1.4f, 0.6f}, Case{4, 0, "08:00 AM Day1", 1.4f, 0.6f}}) {
        // With the flag already set the start takes the later-start path, which draws the hour and
        // reads the stored day.
        engine.prefs().setInt("isFirstTime", 1);
        engine.prefs().setInt("Day", c.storedDay);
        Log::clear();
        TimeController_I& clock = makeClock();
        // Queued before the frame below, because the start draws the number in that frame.
        clock.clockRandom().scriptInt(c.draw);
        frames(1);
        EXPECT_EQ(shown(clock), c.shown) << c.draw << " " << c.storedDay;
        EXPECT_FLOAT_EQ(clock.directionalLight->intensity(), c.light) << c.draw;
        EXPECT_FLOAT_EQ(exposure(), c.exposure) << c.draw;
        const bool outside = c.storedDay < 1 || c.storedDay > 31;
        // The log was cleared at the top of the row, so a line found here belongs to this row's
        // start. Days 1 to 31 must leave none.
        EXPECT_EQ(Log::contains("is not a day of July"), outside) << c.storedDay;
        // The frame after the destroy lets the old clock go before the next row writes the
        // preferences and makes its own.
        engine.destroy(&clock.gameObject());
        frames(1);
    }
}

TEST_F(TimeController_ITest, TheDialReadsTwelveHoursWithItsDesignator) {
    TimeController_I& clock = startedClock();
    struct Case {
        int hour;
        int minute;
        const char* text;
        const char* amPm;
        bool night;
    };
    // The rows sit on both sides of each switch: night ends at 06:00 and begins at 18:00, while
    // the hour after midnight reads 12 AM and the one after noon 12 PM.
    for (const Case c :
         {Case{0, 30, "12:30", "AM", true}, Case{5, 59, "05:59", "AM", true}, Case{6, 0, "06:00", "AM", false},
          Case{12, 5, "12:05", "PM", false}, Case{17, 59, "05:59", "PM", false}, Case{18, 0, "06:00", "PM", true},
          Case{23, 59, "11:59", "PM", true}}) {
        // The texts follow d only when a frame runs, so each row sets the time and steps once.
        clock.d = at(7, 3, c.hour, c.minute);
        frames(1);
        EXPECT_EQ(clock.timeText->text(), c.text) << c.hour;
        EXPECT_EQ(clock.amPmText->text(), c.amPm) << c.hour;
        EXPECT_EQ(clock.isNight(), c.night) << c.hour;
    }
}

TEST_F(TimeController_ITest, EachFrameAdvancesToTheNearestWholeMillisecond) {
    TimeController_I& clock = startedClock();
    const auto before = clock.d;
    // A frame of 1/60 s is 16.667 ms on the clock, taken as 17: 60 frames gain 20 ms.
    frames(60);
    EXPECT_EQ((clock.d - before).count(), 60 * 17);
    clock.timeMultiplyer = 0.01f;  // 0.167 ms a frame rounds to nothing
    const auto slow = clock.d;
    // The dropped fraction is not carried over to later frames: a kept remainder would add up to
    // 10 ms here (60 times 0.167).
    frames(60);
    EXPECT_EQ(clock.d, slow);
}

TEST_F(TimeController_ITest, PastMidnightOnJulyThirtyFirstIsAugustFirstStoredAsDayOne) {
    TimeController_I& clock = startedClock(60.0f);
    // At multiplier 60 one real second is a minute on the clock, so 23:59:30 becomes 00:00:30 on
    // the first of August.
    clock.d = at(7, 31, 23, 59, 30);
    seconds(1.0);
    EXPECT_EQ(shown(clock), "12:00 AM Day1");
    EXPECT_EQ(engine.prefs().getInt("Day"), 1);
    // Both the text and the stored number hold just the day of the month, so the month has to be
    // read from d to see that the clock went on to August and did not return to the first of July.
    EXPECT_EQ(year_month_day{floor<days>(clock.d)}.month(), std::chrono::month{8});
}

TEST_F(TimeController_ITest, OneStepOfEachBlendRowMovesTowardItsTargets) {
    struct Case {
        int hour;
        bool raining;
        float rainTarget, lightTarget, exposureTarget, k;
    };
    constexpr float dt = 1.0f / 60.0f;
    // k scales the blend of light and exposure and is halved for rain by day. The rain's own blend
    // uses 0.25 in all four rows.
    for (const Case c : {Case{22, false, 0.0f, 0.0f, 0.1f, 0.5f}, Case{22, true, 0.5f, 0.0f, 0.1f, 0.5f},
                         Case{10, false, 0.0f, 1.4f, 0.6f, 0.5f}, Case{10, true, 0.5f, 0.0f, 0.35f, 0.25f}}) {
        TimeController_I& clock = startedClock(2.0f);
        clock.d = at(7, 2, c.hour, 0);
        clock.isRaining = c.raining;
        // The three starting values differ from all targets in the table, so a blend that did not
        // run would show.
        clock.rscrpt->setIntensity(0.2f);
        clock.directionalLight->setIntensity(0.7f);
        engine.render().skybox()->setFloat("_Exposure", 0.3f);
        frames(1);
        // The factor is the frame time over multiplier times k. With 1/60 s, multiplier 2 and k
        // 0.25 it is 0.0333, so rain heading for 0.5 goes from 0.2 to 0.21.
        const float fRain = static_cast<float>(engine.clock().deltaTime()) / (2.0f * 0.25f);
        // With k 0.5 the factor is 0.0167, and at night the exposure goes from 0.3 to 0.2967. In
        // daytime rain k is 0.25, the factor is 0.0333 and the light falls from 0.7 to 0.6767.
        const float f = static_cast<float>(engine.clock().deltaTime()) / (2.0f * c.k);
        ASSERT_NEAR(engine.clock().deltaTime(), dt, 1e-6f);
        EXPECT_FLOAT_EQ(clock.rscrpt->intensity(), 0.2f + (c.rainTarget - 0.2f) * fRain) << c.hour << c.raining;
        EXPECT_FLOAT_EQ(clock.directionalLight->intensity(), 0.7f + (c.lightTarget - 0.7f) * f) << c.hour << c.raining;
        EXPECT_FLOAT_EQ(exposure(), 0.3f + (c.exposureTarget - 0.3f) * f) << c.hour << c.raining;
        engine.destroy(&clock.gameObject());
        frames(1);
    }
}

TEST_F(TimeController_ITest, AFactorThatIsNotANumberMovesNothing) {
    TimeController_I& clock = startedClock(0.0f);
    clock.rscrpt->setIntensity(0.3f);
    clock.directionalLight->setIntensity(0.9f);
    // Frame time and multiplier are now both 0, so the blend factor is 0 / 0, which is NaN. Used
    // in a blend, it would turn the light and the rain into NaN as well, and no later blend could
    // bring them back.
    engine.clock().setTimeScale(0.0f);
    frames(5);
    EXPECT_EQ(clock.rscrpt->intensity(), 0.3f);
    EXPECT_EQ(clock.directionalLight->intensity(), 0.9f);
    EXPECT_FLOAT_EQ(exposure(), 0.1f);
    // With time running again a zero multiplier jumps each value to its target.
    engine.clock().setTimeScale(1.0f);
    // The frame time divided by zero is infinity, which has to be limited to 1 for the values to
    // land exactly on the night targets.
    frames(1);
    EXPECT_EQ(clock.rscrpt->intensity(), 0.0f);
    EXPECT_EQ(clock.directionalLight->intensity(), 0.0f);
}

TEST_F(TimeController_ITest, IncrementDayFreezesTheClockAndCountsTheDayOnlyFromSeven) {
    struct Case {
        int hour;
        int storedAfter;
    };
    // The hour decides: at 10 and at 7 day 5 is counted and 6 is stored, while at 5 in the morning
    // the stored day stays 5.
    for (const Case c : {Case{10, 6}, Case{7, 6}, Case{5, 5}}) {
        TimeController_I& clock = startedClock();
        clock.d = at(7, 5, c.hour, 0);
        // Puts the set time on the texts and day 5 in the store. The last row depends on it, since
        // the row before left 6 there.
        frames(1);
        const std::string before = shown(clock);
        const auto frozen = clock.d;
        // 0.5 is neither the night nor the day target of the light, so a blend still running
        // during the 30 frames would move it.
        clock.directionalLight->setIntensity(0.5f);
        clock.incrementDay();
        EXPECT_EQ(engine.prefs().getInt("Day"), c.storedAfter) << c.hour;
        frames(30);
        EXPECT_EQ(clock.d, frozen) << c.hour;
        EXPECT_EQ(shown(clock), before) << c.hour;
        EXPECT_EQ(clock.directionalLight->intensity(), 0.5f) << c.hour;
        EXPECT_EQ(engine.prefs().getInt("Day"), c.storedAfter) << c.hour;
        engine.destroy(&clock.gameObject());
        frames(1);
    }
}

TEST_F(TimeController_ITest, RainAndThunderFollowTheirScriptedTimers) {
    // First rain at 50 s; thunder 5 s in, then every 8 s; dry again after 150 s, for 120 s.
    TimeController_I& clock = makeClock();
    // Numbers are used in the order they are drawn. A first start draws no hour, so 50 goes to the
    // first rain delay, and the other four follow in the order of the timeline above.
    for (int draw : {50, 5, 8, 150, 120}) clock.clockRandom().scriptInt(draw);
    frames(1);
    // Each timer is checked a tenth of a second before and after it is due: 49.9 and 50.1 for the
    // rain, then 54.9 and 55.1 for the first thunder.
    seconds(49.9);
    EXPECT_FALSE(clock.isRaining);
    seconds(0.2);
    EXPECT_TRUE(clock.isRaining);
    seconds(4.8);
    EXPECT_EQ(thunder->timesRaised(), 0);
    seconds(0.2);
    EXPECT_EQ(thunder->timesRaised(), 1);
    seconds(8.0);
    EXPECT_EQ(thunder->timesRaised(), 2);
    // The rain's intensity has been moving toward 0.5.
    EXPECT_GT(clock.rscrpt->intensity(), 0.45f);
    // Goes to 199.9 on the engine's clock whatever the earlier waits added up to. The rain began
    // at 50 and lasts 150 s, so it must still be falling.
    seconds(200.0 - engine.clock().time() - 0.1);
    EXPECT_TRUE(clock.isRaining);
    const int thunders = thunder->timesRaised();
    EXPECT_EQ(thunders, 19);  // at 55, 63, ..., 199
    seconds(0.2);
    EXPECT_FALSE(clock.isRaining);
    seconds(100.0);
    // The thunder timer has to stop with the rain; at one every 8 s, a hundred dry seconds would
    // have added about twelve.
    EXPECT_EQ(thunder->timesRaised(), thunders);
    EXPECT_LT(clock.rscrpt->intensity(), 0.01f);
    // Dry since 200 for 120 s, the rain is due at 320, and this wait ends at about 320.1.
    seconds(20.0);
    EXPECT_TRUE(clock.isRaining);
}

TEST_F(TimeController_ITest, RainDelaysStayInsideTheirBounds) {
    // The bounds are checked with real draws for twelve seeds, in place of scripted numbers.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine.random().reseed(seed);
        TimeController_I& clock = startedClock();
        const float started = engine.clock().time();
        while (!clock.isRaining) frames(1, 0.25);
        // Time moves in quarter-second frames, so an event may be noticed up to 0.25 s late. The
        // slack of 0.3 on both bounds covers this.
        const float rainAt = engine.clock().time() - started;
        EXPECT_GE(rainAt, 40.0f - 0.3f) << seed;
        EXPECT_LE(rainAt, 198.0f + 0.3f) << seed;
        // Earlier seeds have already raised the channel, so the thunders of this rain are counted
        // from here.
        const int before = thunder->timesRaised();
        const float rainStart = engine.clock().time();
        while (thunder->timesRaised() == before) frames(1, 0.25);
        const float first = engine.clock().time() - rainStart;
        EXPECT_GE(first, 4.0f - 0.3f) << seed;
        EXPECT_LE(first, 6.0f + 0.3f) << seed;
        const float firstAt = engine.clock().time();
        while (thunder->timesRaised() == before + 1) frames(1, 0.25);
        const float every = engine.clock().time() - firstAt;
        EXPECT_GE(every, 6.0f - 0.3f) << seed;
        EXPECT_LE(every, 10.0f + 0.3f) << seed;
        while (clock.isRaining) frames(1, 0.25);
        // Measured from the start of the rain, so it includes the time spent waiting for the two
        // thunders.
        const float lasted = engine.clock().time() - rainStart;
        EXPECT_GE(lasted, 100.0f - 0.3f) << seed;
        EXPECT_LE(lasted, 198.0f + 0.3f) << seed;
        const float dryFrom = engine.clock().time();
        while (!clock.isRaining) frames(1, 0.25);
        const float dry = engine.clock().time() - dryFrom;
        EXPECT_GE(dry, 100.0f - 0.3f) << seed;
        EXPECT_LE(dry, 248.0f + 0.3f) << seed;
        engine.destroy(&clock.gameObject());
        frames(1);
    }
}

TEST_F(TimeController_ITest, TheClockDrawsNothingFromTheEnginesGenerator) {
    // A second generator with the engine's seed goes through the same sequence, as long as nothing
    // has drawn from the engine's one. A single draw by the clock would shift that one, and the
    // comparison at the end would fail.
    Random same(engine.random().seed());
    TimeController_I& clock = startedClock();
    clock.startRain();
    // Long enough for several draws of the thunder timer, whose waits are at most 6 s for the
    // first and 10 s after it.
    seconds(20.0);
    EXPECT_EQ(engine.random().range(0, 1000000), same.range(0, 1000000));
}

TEST_F(TimeController_ITest, MissingSkyOrThunderChannelIsOneLineAndTheClockStillRuns) {
    // Takes away the sky that the fixture set. It has to happen before the clock's first frame, as
    // the start looks for the sky there.
    engine.render().clear();
    TimeController_I& clock = makeClock();
    clock.thunderStormEvent = nullptr;
    frames(1);
    EXPECT_EQ(Log::count("no sky material"), 1u);
    // Called directly, since the rain that would lead to a thunder is at least 40 s away.
    clock.thunderEffect();
    EXPECT_TRUE(Log::contains("thunderStormEvent is not set"));
    EXPECT_EQ(clock.exposure(), 0.0f);
    EXPECT_EQ(shown(clock), "07:00 PM Day1");
}

}  // namespace
}  // namespace ot::test
