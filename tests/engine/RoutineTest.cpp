/*
 * Checks when routines run, wait, stop and end. A routine runs at once inside startRoutine up to
 * its first wait; frames then resume it until it ends, is stopped, or loses its object or
 * component. Walker supplies most of the routines and notes their steps in a trace, so tests can
 * compare the order of notes with the number of routines the engine still holds. Tests that go
 * through a table of cases build a new engine and trace for each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/RoutineRunner.h"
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

    // Notes begin, waits once in the given way, then notes end. A trace with begin but no end thus
    // means that the wait is still pending or the routine was stopped. The seconds matter only to
    // the two timed kinds; the default branch waits for gate.
    Routine waits(RoutineWait::Kind kind, double s) {
        note("begin");
        switch (kind) {
            case RoutineWait::Kind::GameSeconds:
                co_await gameSeconds(s);
                break;
            case RoutineWait::Kind::RealSeconds:
                co_await realSeconds(s);
                break;
            case RoutineWait::Kind::NextFrame:
                co_await nextFrame();
                break;
            default:
                co_await until([this] { return gate; });
                break;
        }
        note("end");
    }
    Routine loop() {
        for (;;) {
            note("loop");
            co_await nextFrame();
        }
    }
    Routine destroysItsObject() {
        note("before");
        // The destroy is not carried out inside this call, so the routine's own object is still
        // there for the next note.
        engine().destroy(&gameObject());
        note("still running");
        co_await nextFrame();
        note("after");
    }
    // Starts `count` more routines while it runs, so the runner's list grows under it.
    Routine spawns(int count) {
        for (int i = 0; i < count; ++i) startRoutine(waits(RoutineWait::Kind::NextFrame, 0));
        note("spawned");
        co_await nextFrame();
        note("spawner resumed");
    }
    // Runs `onExit` when the routine's frame goes, however it ends.
    Routine guarded(std::function<void()> onExit) {
        // A local of the routine lives in its frame, so its destructor also runs when a suspended
        // routine is dropped. The loop below has no exit of its own, so that is how these tests
        // reach the clean-up.
        struct OnExit {
            std::function<void()> run;
            ~OnExit() { run(); }
        } exit{std::move(onExit)};
        for (;;) co_await nextFrame();
    }
    Routine stopsItself() {
        note("before");
        // Stopping does not cut the running step short: the routine goes on to its next wait and
        // is not resumed from there.
        stopAllRoutines();
        co_await nextFrame();
        note("after");
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStart) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    trace.clear();
    w.startRoutine(w.waits(RoutineWait::Kind::NextFrame, 0));
    EXPECT_EQ(trace.joined(), "w:begin");
    engine.step(kFrame);
    // The component's start step comes before the resume within the same frame.
    EXPECT_EQ(trace.joined(), "w:begin w:start w:end");
    EXPECT_EQ(engine.routines().size(), 0u);
}

// One wait to try: after runFor real seconds at the given time scale, ended says whether the wait
// must be over.
struct WaitCase {
    const char* name;
    RoutineWait::Kind kind;
    double seconds;
    float timeScale;
    double runFor;
    bool ended;
};

TEST_F(RoutineTest, WaitKindsFollowTheirClock) {
    // Game waits follow the scale: at double speed 0.55 real seconds make 1.1 game seconds, which
    // is past 1.0, while at scale 0 even 5 seconds add none. The zero wait is given no frame at
    // all, showing that starting it does not finish it.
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
        // Measured on the real clock, as a game-time target would not be reached at scale 0. Whole
        // frames can overshoot by less than one frame, which the gap between 0.9 and 1.0 absorbs.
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
    // Three loop notes: one inside the start call and one for each of the first two frames. None
    // follows the second enable, since activating again does not bring a stopped routine back.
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

TEST_F(RoutineTest, DeactivationAnywhereAboveStopsItDisablingTheComponentDoesNot) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Walker&)> act;
        bool running;
    };
    const Case cases[] = {
        {"its object deactivated", [](Engine&, Walker& w) { w.gameObject().setActive(false); }, false},
        {"its parent deactivated", [](Engine&, Walker& w) { w.transform().parent()->gameObject().setActive(false); },
         false},
        {"its grandparent deactivated", [](Engine&, Walker& w) { w.transform().root().gameObject().setActive(false); },
         false},
        {"moved under an inactive object",
         [](Engine& e, Walker& w) {
             // The walker's object is not switched off itself; it goes inactive through its new
             // parent.
             GameObject& hidden = e.createObject("hidden");
             hidden.setActive(false);
             w.transform().setParent(&hidden.transform());
         },
         false},
        {"its component disabled", [](Engine&, Walker& w) { w.setEnabled(false); }, true},
        {"another component of its object destroyed",
         [](Engine& e, Walker& w) { e.destroy(w.gameObject().components().front().get()); }, true},
        {"its component destroyed", [](Engine& e, Walker& w) { e.destroy(&w); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trace t;
        Engine e;
        GameObject& root = e.createObject("root");
        GameObject& parent = e.createObject("parent", &root);
        GameObject& obj = e.createObject("w", &parent);
        // Added before the walker, so the front of the component list is something other than the
        // walker.
        obj.addComponent<Probe>();
        auto& w = obj.addComponent<Walker>(&t, "w");
        w.startRoutine(w.loop());
        e.step(kFrame);
        c.act(e, w);
        // Drops what the act itself noted. A running loop then adds one note in each of the two
        // frames, a stopped one adds none.
        t.clear();
        e.step(kFrame);
        e.step(kFrame);
        EXPECT_EQ(e.routines().size(), c.running ? 1u : 0u);
        EXPECT_EQ(std::count(t.steps.begin(), t.steps.end(), "w:loop"), c.running ? 2 : 0);
    }
}

TEST_F(RoutineTest, ARoutineThatDestroysItsObjectRunsToItsNextWaitAndNeverResumes) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    // Tells whether the walker still exists; the plain reference must not be used once the frames
    // have run.
    Ref<Walker> ref(w);
    trace.clear();
    w.startRoutine(w.destroysItsObject());
    frames(2);
    // No start note: the object is destroyed before a first frame could start the component.
    EXPECT_EQ(trace.joined(), "w:before w:still running w:disable w:destroy");
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, RoutinesStartedWhileOneRunsAreAllKept) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    frames(1);
    trace.clear();
    w.startRoutine(w.spawns(64));
    // 64 spawned routines plus the spawner, all waiting for the next frame.
    EXPECT_EQ(engine.routines().size(), 65u);
    frames(1);
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), "w:end"), 64);
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), "w:spawner resumed"), 1);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, ADestroyedComponentCannotStartARoutine) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    engine.destroy(&w);
    EXPECT_EQ(w.startRoutine(w.loop()), 0u);
    EXPECT_EQ(Log::count("Routine not started: w is destroyed"), 1u);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, ARoutineEndingCanStopOrStartOthersFromItsCleanUp) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    auto& other = engine.createObject("other").addComponent<Walker>(&trace, "other");
    const RoutineId victim = other.startRoutine(other.loop());
    RoutineId started = 0;
    // The clean-up changes the runner's list while the runner is itself dropping a routine: it
    // stops one routine and starts another. Of the three, the newly started one is left.
    w.startRoutine(w.guarded([&] {
        other.stopRoutine(victim);
        started = other.startRoutine(other.loop());
    }));
    w.gameObject().setActive(false);  // stops and frees its routine, which runs the clean-up
    EXPECT_FALSE(engine.routines().running(victim));
    EXPECT_TRUE(engine.routines().running(started));
    frames(2);
    EXPECT_EQ(engine.routines().size(), 1u);
}

TEST_F(RoutineTest, AConditionThatThrowsEndsItsRoutineWithOneErrorLine) {
    auto& w = engine.createObject("w").addComponent<Walker>(&trace, "w");
    auto& keeps = engine.createObject("keeps").addComponent<Walker>(&trace, "keeps");
    bool armed = false;
    // The lambda takes the flag as a parameter instead of capturing it. Captures live in the
    // lambda object, which is gone once this statement ends, while parameters live in the
    // routine's frame and last across waits.
    w.startRoutine([](bool& armedRef) -> Routine {
        co_await until([&armedRef]() -> bool {
            if (armedRef) throw std::runtime_error("bad condition");
            return false;
        });
    }(armed));
    keeps.startRoutine(keeps.loop());
    frames(1);
    armed = true;
    frames(2);
    // The second armed frame must not log again, as the routine has ended. The other routine loops
    // once at its start and once in each of the three frames, which makes 4 notes.
    EXPECT_EQ(Log::count("bad condition"), 1u);
    EXPECT_EQ(engine.routines().size(), 1u);
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), "keeps:loop"), 4);
}

}  // namespace
}  // namespace ot::test
