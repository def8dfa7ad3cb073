#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, DelayedCallRunsOnceWhenDue) {
    Probe& p = probeObject("a");
    p.invoke("tick", 0.5f);
    EXPECT_TRUE(p.isInvoking("tick"));
    frames(29);  // 0.483 s
    EXPECT_EQ(p.ticks, 0);
    frames(1);  // 0.5 s: due
    EXPECT_EQ(p.ticks, 1);
    EXPECT_FALSE(p.isInvoking("tick"));
    seconds(1.0);
    EXPECT_EQ(p.ticks, 1);
}

TEST_F(SchedulerTest, UnknownOrArgumentTakingNamesAreLoggedErrors) {
    Probe& p = probeObject("a");
    p.invoke("noSuchMethod", 0.1f);
    p.invoke("takeInt", 0.1f);
    EXPECT_FALSE(p.isInvoking());
    EXPECT_TRUE(Log::contains("Unknown method Probe.noSuchMethod"));
    EXPECT_TRUE(Log::contains("Probe.takeInt: it takes an argument"));
}

TEST_F(SchedulerTest, CancelByNameDropsEveryPendingCallOfThatNameOnly) {
    Probe& p = probeObject("a");
    Probe& other = probeObject("b");
    p.invoke("tick", 0.1f);
    p.invoke("tick", 0.2f);
    p.invoke("tock", 0.1f);
    other.invoke("tick", 0.1f);
    p.cancelInvoke("tick");
    EXPECT_FALSE(p.isInvoking("tick"));
    EXPECT_TRUE(p.isInvoking("tock"));
    seconds(0.5);
    EXPECT_EQ(p.ticks, 0);
    EXPECT_EQ(other.ticks, 1);
    EXPECT_NE(trace.joined().find("a:tock"), std::string::npos);
}

TEST_F(SchedulerTest, CallsRunWhileDisabledOrInactiveAndDropWithTheirObject) {
    Probe& disabled = probeObject("disabled");
    Probe& inactive = probeObject("inactive");
    Probe& doomed = probeObject("doomed");
    disabled.setEnabled(false);
    inactive.gameObject().setActive(false);
    disabled.invoke("tick", 0.1f);
    inactive.invoke("tick", 0.1f);
    doomed.invoke("tick", 0.1f);
    engine.destroy(&doomed.gameObject());
    seconds(0.2);
    EXPECT_EQ(disabled.ticks, 1);
    EXPECT_EQ(inactive.ticks, 1);
    EXPECT_EQ(engine.scheduler().size(), 0u);
}

TEST_F(SchedulerTest, DueCallsRunByDueTimeThenBySchedulingOrder) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    trace.clear();
    b.invoke("tick", 0.05f);
    a.invoke("tock", 0.01f);
    a.invoke("tick", 0.05f);
    engine.step(0.1);
    EXPECT_EQ(trace.joined(), "a:start b:start a:tock b:tick a:tick");
}

// Schedules a zero-delay call from its frame step, or from inside a delayed call.
struct Chainer : Probe {
    OT_CLASS(Chainer, Probe)
public:
    using Probe::Probe;
    bool chainFromFrame = false;
    void chain() {
        note("chain");
        invoke("tick", 0.0f);
    }

protected:
    void update() override {
        Probe::update();
        if (chainFromFrame) {
            chainFromFrame = false;
            invoke("tick", 0.0f);
        }
    }
};

TEST_F(SchedulerTest, ZeroDelayRunsThisFrameFromFrameStepsButLaterFromTimers) {
    auto& c = engine.createObject("c").addComponent<Chainer>(&trace, "c");
    c.chainFromFrame = true;
    engine.step(kFrame);
    EXPECT_EQ(c.ticks, 1);
    c.invoke("chain", 0.0f);
    engine.step(kFrame);
    EXPECT_EQ(c.ticks, 1);
    engine.step(kFrame);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(SchedulerTest, RepeatingCallKeepsPhaseAndRunsAtMostOncePerFrame) {
    Probe& p = probeObject("a");
    p.invokeRepeating("tick", 0.1f, 0.25f);
    seconds(0.1 + 0.25 * 3 + 0.01);
    EXPECT_EQ(p.ticks, 4);
    engine.step(2.0);  // eight periods in one frame: one run
    EXPECT_EQ(p.ticks, 5);
    p.cancelInvoke("tick");
    seconds(1.0);
    EXPECT_EQ(p.ticks, 5);
}

TEST_F(SchedulerTest, RepeatingWithPeriodZeroOrLessIsRefused) {
    Probe& p = probeObject("a");
    for (float period : {0.0f, -1.0f}) {
        p.invokeRepeating("tick", 0.1f, period);
        EXPECT_FALSE(p.isInvoking("tick")) << period;
    }
    EXPECT_EQ(Log::count("period must be above 0"), 2u);
}

TEST_F(SchedulerTest, GameTimeCallsWaitAtTimeScaleZeroRealTimeCallsDoNot) {
    Probe& game = probeObject("game");
    Probe& real = probeObject("real");
    game.invoke("tick", 0.5f);
    real.invokeRealtime("tick", 0.5f);
    engine.clock().setTimeScale(0.0f);
    seconds(1.0);
    EXPECT_EQ(game.ticks, 0);
    EXPECT_EQ(real.ticks, 1);
    engine.clock().setTimeScale(1.0f);
    seconds(0.6);
    EXPECT_EQ(game.ticks, 1);
}

TEST_F(SchedulerTest, TimeScaleChangesTakeEffectNextFrame) {
    engine.step(0.1);
    engine.clock().setTimeScale(2.0f);
    EXPECT_EQ(engine.clock().deltaMicros(), 100'000);
    engine.step(0.1);
    EXPECT_EQ(engine.clock().deltaMicros(), 200'000);
    EXPECT_EQ(engine.clock().gameMicros(), 300'000);
    EXPECT_EQ(engine.clock().realMicros(), 200'000);
    engine.clock().setTimeScale(-3.0f);
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
}

void Chainer::registerMethods(ClassInfo& cls) { cls.method("chain", &Chainer::chain); }

}  // namespace

}  // namespace ot::test
