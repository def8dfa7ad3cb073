#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class RoutineTest : public EngineFixture {};

// Runs one routine and notes each step it passes.
struct Walker : Probe {
    OT_CLASS(Walker, Probe)
public:
    using Probe::Probe;
    bool gate = false;

    Routine waits(RoutineWait::Kind kind, double s) {
        note("begin");
        switch (kind) {
            case RoutineWait::Kind::GameSeconds: co_await gameSeconds(s); break;
            case RoutineWait::Kind::RealSeconds: co_await realSeconds(s); break;
            case RoutineWait::Kind::NextFrame: co_await nextFrame(); break;
            default: co_await until([this] { return gate; }); break;
        }
        note("end");
    }
    Routine loop() {
        for (;;) {
            note("loop");
            co_await nextFrame();
        }
    }
    Routine stopsItself() {
        note("before");
        stopAllRoutines();
        co_await nextFrame();
        note("after");
    }
};
void Walker::registerMethods(ClassInfo&) {}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStart) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    trace.clear();
    w.startRoutine(w.waits(RoutineWait::Kind::NextFrame, 0));
    EXPECT_EQ(trace.joined(), "w:begin");
    engine.step(kFrame);
    EXPECT_EQ(trace.joined(), "w:begin w:start w:end");
    EXPECT_EQ(engine.routines().size(), 0u);
}

struct WaitCase {
    const char* name;
    RoutineWait::Kind kind;
    double seconds;
    float timeScale;
    double runFor;
    bool ended;
};

TEST_F(RoutineTest, WaitKindsFollowTheirClock) {
    const WaitCase cases[] = {
        {"game wait not over", RoutineWait::Kind::GameSeconds, 1.0, 1.0f, 0.9, false},
        {"game wait over", RoutineWait::Kind::GameSeconds, 1.0, 1.0f, 1.05, true},
        {"game wait frozen", RoutineWait::Kind::GameSeconds, 1.0, 0.0f, 5.0, false},
        {"game wait at double speed", RoutineWait::Kind::GameSeconds, 1.0, 2.0f, 0.55, true},
        {"real wait while paused", RoutineWait::Kind::RealSeconds, 1.0, 0.0f, 1.05, true},
        {"real wait not over", RoutineWait::Kind::RealSeconds, 1.0, 0.0f, 0.9, false},
        {"zero wait still waits a frame", RoutineWait::Kind::GameSeconds, 0.0, 1.0f, 0.0, false},
    };
    for (const WaitCase& c : cases) {
        Trace t;
        Engine e;
        auto& w = e.createObject("w").addComponent<Walker>(&t, "w");
        e.clock().setTimeScale(c.timeScale);
        e.step(0.0);  // the scale applies from this frame on
        w.startRoutine(w.waits(c.kind, c.seconds));
        const auto target = e.clock().realMicros() + Clock::toMicros(c.runFor);
        while (e.clock().realMicros() < target) e.step(kFrame);
        EXPECT_EQ(t.joined().find("w:end") != std::string::npos, c.ended) << c.name;
    }
}

TEST_F(RoutineTest, UntilResumesInTheFirstFrameTheConditionHolds) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    w.startRoutine(w.waits(RoutineWait::Kind::Until, 0));
    frames(3);
    EXPECT_EQ(trace.joined().find("w:end"), std::string::npos);
    w.gate = true;
    frames(1);
    EXPECT_NE(trace.joined().find("w:end"), std::string::npos);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedAndEndsWithItsObject) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    w.startRoutine(w.loop());
    frames(2);
    w.gameObject().setActive(false);
    EXPECT_EQ(engine.routines().size(), 0u);
    w.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(trace.joined(), "w:awake w:enable w:loop w:start w:loop w:loop w:disable w:enable");

    auto& other = engine.createObject("o").addComponent<Walker>(&trace, "o");
    other.startRoutine(other.loop());
    engine.destroy(&other.gameObject());
    frames(1);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunning) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    w.startRoutine(w.loop());
    w.setEnabled(false);
    frames(2);
    EXPECT_EQ(engine.routines().size(), 1u);
}

TEST_F(RoutineTest, StopByIdAndSelfStopAreSafe) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    const RoutineId id = w.startRoutine(w.loop());
    EXPECT_TRUE(engine.routines().running(id));
    w.stopRoutine(id);
    EXPECT_FALSE(engine.routines().running(id));
    trace.clear();
    w.startRoutine(w.stopsItself());
    frames(2);
    EXPECT_EQ(trace.joined(), "w:before w:start");
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    w.gameObject().setActive(false);
    EXPECT_EQ(w.startRoutine(w.loop()), 0u);
    EXPECT_TRUE(Log::contains("Routine not started"));
}

}  // namespace
}  // namespace ot::test
