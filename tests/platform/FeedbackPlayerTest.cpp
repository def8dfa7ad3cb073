/*
 * Checks a feedback player that fires its event on each accepted play and counts as playing until
 * its duration has run out. The fixture wires the event to a probe, so effects and plays are
 * counted apart, and each test moves the clock around the 0.5 second duration.
 */
#include <gtest/gtest.h>

#include "platform/feedback/FeedbackPlayer.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class FeedbackPlayerTest : public EngineFixture {
protected:
    FeedbackPlayerTest() {
        player.duration = 0.5f;
        player.onPlay.wire(effect, "tick");
    }

    Probe& effect = probeObject("Effect");
    FeedbackPlayer& player = engine.createObject("HealthUp").addComponent<FeedbackPlayer>();
};

TEST_F(FeedbackPlayerTest, EachPlayRunsTheEffectAndLastsItsDuration) {
    player.play();
    EXPECT_EQ(player.playCount(), 1);
    EXPECT_EQ(effect.ticks, 1);
    EXPECT_TRUE(player.isPlaying());
    seconds(0.4);
    EXPECT_TRUE(player.isPlaying());
    seconds(0.2);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(FeedbackPlayerTest, PlayingAgainStartsItOver) {
    player.play();
    seconds(0.4);
    player.play();
    seconds(0.4);
    // By now 0.8 seconds have passed since the first play but only 0.4 since the second, so it
    // still runs only if the second play restarted the time.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.playCount(), 2);
    EXPECT_EQ(effect.ticks, 2);
}

TEST_F(FeedbackPlayerTest, InactivePlayerPlaysNothingAndSaysSo) {
    player.gameObject().setActive(false);
    player.play();
    // The object goes back on before the component goes off, so each refusal has one cause and
    // logs its own line.
    player.gameObject().setActive(true);
    player.setEnabled(false);
    player.play();
    EXPECT_EQ(player.playCount(), 0);
    EXPECT_EQ(effect.ticks, 0);
    EXPECT_EQ(Log::count("FeedbackPlayer HealthUp is inactive; not played"), 2u);
}

TEST_F(FeedbackPlayerTest, TimeScaleDecidesUnlessItRunsOnRealTime) {
    engine.clock().setTimeScale(0.0f);
    player.play();
    seconds(1.0);
    EXPECT_TRUE(player.isPlaying());
    player.ignoreTimeScale = true;
    player.play();
    seconds(1.0);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(FeedbackPlayerTest, ScreenNamesItWhileItRuns) {
    std::vector<std::string> lines;
    player.describeScreen(lines);
    EXPECT_TRUE(lines.empty());
    player.label = "health up";
    player.play();
    player.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"feedback health up"});
}

}  // namespace
}  // namespace ot::test
