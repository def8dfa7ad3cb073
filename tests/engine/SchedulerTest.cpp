/*
 * Checks delayed and repeating calls made by method name: when they run, when they wait and when
 * they are dropped. A component schedules a call on game or real time; the frame step then runs
 * what is due, by due time and then by scheduling order. Calls belong to their component, so
 * destroying it drops them while disabling it does not. The last tests build successive components
 * in one memory slot, to show that neither calls, routines nor tweens pass from a destroyed
 * component to its successor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <new>

#include "engine/RoutineRunner.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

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
    EXPECT_EQ(Log::count("Unknown method Probe.noSuchMethod"), 1u);
    EXPECT_EQ(Log::count("Probe.takeInt: it takes an argument"), 1u);
    p.invokeRepeating("noSuchMethod", 0.1f, 0.1f);
    p.invokeRealtime("noSuchMethod", 0.1f);
    // One line from invoke and one from each of the two other ways to schedule make 3; a refused
    // name leaves nothing pending.
    EXPECT_EQ(Log::count("Unknown method Probe.noSuchMethod"), 3u);
    EXPECT_FALSE(p.isInvoking());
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
    // One frame long enough to make all three due at once. The tock goes first for its earlier
    // time; the two ticks share 0.05 s, so b, scheduled first, runs before a. The start notes come
    // before the calls.
    engine.step(0.1);
    EXPECT_EQ(trace.joined(), "a:start b:start a:tock b:tick a:tick");
}

TEST_F(SchedulerTest, ManyPendingCallsKeepTheirOrderThroughCancelsAndRunsInBetween) {
    // Forty owners with calls of both clocks at shuffled delays; every third owner cancels its
    // ticks. What runs is what was left, by due time then by scheduling order, across both clocks.
    struct Expected {
        std::int64_t dueMicros;
        int order;
        std::string step;
    };
    std::vector<Probe*> probes;
    for (int i = 0; i < 40; ++i) probes.push_back(&probeObject("p" + std::to_string(i)));
    frames(1);
    trace.clear();
    std::vector<Expected> expected;
    int order = 0;
    for (int i = 0; i < 40; ++i) {
        Probe& p = *probes[static_cast<std::size_t>(i)];
        // The factors put the delays out of scheduling order and still let some collide: owners 2
        // and 25 both get a tick at 0.11 s, since 34 and 425 each leave 11 when divided by 23.
        // Owner 2 scheduled first, so it must run first.
        const float tickDelay = 0.01f * static_cast<float>((i * 17) % 23);
        const float tockDelay = 0.01f * static_cast<float>((i * 7) % 11);
        p.invoke("tick", tickDelay);
        const int tickOrder = order++;
        p.invokeRealtime("tock", tockDelay);
        const int tockOrder = order++;
        if (i % 3 != 0) expected.push_back({Clock::toMicros(tickDelay), tickOrder, p.label + ":tick"});
        expected.push_back({Clock::toMicros(tockDelay), tockOrder, p.label + ":tock"});
    }
    // Cancelled after everything is scheduled, so entries are taken from among the others. Owners
    // 0, 3 and so on up to 39 lose 14 ticks, leaving 26 ticks and 40 tocks, 66 calls.
    for (int i = 0; i < 40; i += 3) probes[static_cast<std::size_t>(i)]->cancelInvoke("tick");
    EXPECT_EQ(engine.scheduler().size(), expected.size());
    // The longest delay is 0.22 s, so one second makes everything due in a single frame, and at
    // scale 1 both clocks move alike.
    engine.step(1.0);
    std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
    });
    std::string want;
    for (const Expected& e : expected) want += (want.empty() ? "" : " ") + e.step;
    EXPECT_EQ(trace.joined(), want);
    EXPECT_EQ(engine.scheduler().size(), 0u);
}

// Schedules a zero-delay call from its frame step, or from inside a delayed call.
struct Chainer : Probe {
    OT_CLASS(Chainer, Probe)
public:
    static void registerMethods(ClassInfo& cls);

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
            // Cleared so that the call is scheduled in one frame only.
            chainFromFrame = false;
            invoke("tick", 0.0f);
        }
    }
};

// Delayed calls run after the frame steps, so a zero-delay call from update still makes the same
// frame. One made from inside a delayed call waits: the second frame runs chain and the third runs
// its tick. Otherwise a call that keeps scheduling itself with no delay could hold up the frame
// for ever.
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
    // Due at 0.10, 0.35, 0.60 and 0.85 s; the extra 0.01 s keeps the end clear of the last due
    // time.
    seconds(0.1 + 0.25 * 3 + 0.01);
    EXPECT_EQ(p.ticks, 4);
    // Brings the clock to about 2.86 s, past the due times from 1.10 to 2.85 s; the missed runs
    // are not made up.
    engine.step(2.0);  // eight periods in one frame: one run
    EXPECT_EQ(p.ticks, 5);
    p.cancelInvoke("tick");
    seconds(1.0);
    EXPECT_EQ(p.ticks, 5);
}

TEST_F(SchedulerTest, RepeatingWithPeriodZeroOrLessIsRefused) {
    Probe& p = probeObject("a");
    // A repeat has to move forward in time, so 0 and -1 are both refused and each logs a line.
    for (float period : {0.0f, -1.0f}) {
        p.invokeRepeating("tick", 0.1f, period);
        EXPECT_FALSE(p.isInvoking("tick")) << period;
    }
    EXPECT_EQ(Log::count("period must be above 0"), 2u);
}

TEST_F(SchedulerTest, DelaysOutsideAnyRunAreSafe) {
    struct Case {
        const char* what;
        float delay;
        int ticks;  // after two frames
    };
    const Case cases[] = {
        {"negative: as soon as possible", -5.0f, 1},
        {"not a number: as soon as possible", std::numeric_limits<float>::quiet_NaN(), 1},
        {"infinite: never", std::numeric_limits<float>::infinity(), 0},
        {"beyond any run: never", 1e30f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        Probe& p = e.createObject("a").addComponent<Probe>();
        p.invoke("tick", c.delay);
        p.invokeRepeating("tock", c.delay, 1.0f);
        e.step(kFrame);
        e.step(1e6);  // a frame of eleven days
        EXPECT_EQ(p.ticks, c.ticks);
    }
}

TEST_F(SchedulerTest, GameTimeCallsWaitAtTimeScaleZeroRealTimeCallsDoNot) {
    Probe& game = probeObject("game");
    Probe& real = probeObject("real");
    game.invoke("tick", 0.5f);
    real.invokeRealtime("tick", 0.5f);
    // Only the game clock stands still. The game call has its full 0.5 s left afterwards and runs
    // within the next 0.6 s.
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
    // A scale set after a frame leaves that frame's figures alone. The next 0.1 s counts double:
    // 100,000 plus 200,000 game microseconds against 200,000 real ones.
    EXPECT_EQ(engine.clock().deltaMicros(), 100'000);
    engine.step(0.1);
    EXPECT_EQ(engine.clock().deltaMicros(), 200'000);
    EXPECT_EQ(engine.clock().gameMicros(), 300'000);
    EXPECT_EQ(engine.clock().realMicros(), 200'000);
    engine.clock().setTimeScale(-3.0f);
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
}

TEST_F(SchedulerTest, ACallIsDroppedOnlyWhenItsComponentOrObjectIsDestroyed) {
    // One thing done to the caller before or after it schedules its calls; ticks is the number
    // expected from each of its two calls.
    struct Case {
        const char* what;
        std::function<void(Engine&, Probe& caller)> before;  // before the call is scheduled
        std::function<void(Engine&, Probe& caller)> after;   // after it is scheduled
        int ticks;
    };
    const auto nothing = [](Engine&, Probe&) {};
    const Case cases[] = {
        {"nothing happens", nothing, nothing, 1},
        {"disabled before", [](Engine&, Probe& p) { p.setEnabled(false); }, nothing, 1},
        {"disabled after", nothing, [](Engine&, Probe& p) { p.setEnabled(false); }, 1},
        {"inactive before", [](Engine&, Probe& p) { p.gameObject().setActive(false); }, nothing, 1},
        {"deactivated after", nothing, [](Engine&, Probe& p) { p.gameObject().setActive(false); }, 1},
        {"parent deactivated after", nothing,
         [](Engine&, Probe& p) { p.transform().parent()->gameObject().setActive(false); }, 1},
        {"its component destroyed", nothing, [](Engine& e, Probe& p) { e.destroy(&p); }, 0},
        {"its object destroyed", nothing, [](Engine& e, Probe& p) { e.destroy(&p.gameObject()); }, 0},
        {"its parent destroyed", nothing, [](Engine& e, Probe& p) { e.destroy(&p.transform().parent()->gameObject()); },
         0},
        {"another component of its object destroyed", nothing,
         [](Engine& e, Probe& p) { e.destroy(p.gameObject().components().back().get()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        GameObject& parent = e.createObject("parent");
        GameObject& obj = e.createObject("caller", &parent);
        auto& caller = obj.addComponent<Probe>();
        // A second component, so that destroying the back of the list leaves the caller alone.
        obj.addComponent<Probe>();
        c.before(e, caller);
        caller.invoke("tick", 0.1f);
        caller.invokeRealtime("tick", 0.1f);
        c.after(e, caller);
        // The caller may be gone after the frames, so its ticks are read through a reference that
        // can go empty.
        Ref<Probe> ref(caller);
        for (int i = 0; i < 12; ++i) e.step(kFrame);
        // One game-time and one real-time call were made, hence twice the count. Twelve frames,
        // 0.2 s, are well past the 0.1 s delay.
        EXPECT_EQ(ref ? ref->ticks : 0, 2 * c.ticks);
        EXPECT_EQ(e.scheduler().size(), 0u);
    }
}

TEST_F(SchedulerTest, CallsThatCancelOrDestroyInTheSameFrameAreHonouredAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Scripted& first, Probe& second)> act;  // what the first's repeating call does
        int firstRuns;                                            // in half a second, at a period of 0.05 s
        int secondTicks;
    };
    // With a period of 0.05 s, due times from 0.05 to 0.50 fill the half second with 10 runs. Both
    // components have a call due at 0.05 s and the first scheduled earlier, so its act runs before
    // the second's tick and can still stop it. The call scheduled again with a delay of 1 s falls
    // outside the run.
    const Case cases[] = {
        {"cancels a call due after it in the same frame", [](Scripted&, Probe& second) { second.cancelInvoke("tick"); },
         10, 0},
        {"destroys the object of a call due after it",
         [](Scripted& s, Probe& second) { s.engine().destroy(&second.gameObject()); }, 10, 0},
        {"cancels its own repeating call", [](Scripted& s, Probe&) { s.cancelInvoke("act"); }, 1, 1},
        {"destroys its own object", [](Scripted& s, Probe&) { s.engine().destroy(&s.gameObject()); }, 1, 1},
        {"cancels and schedules itself again",
         [](Scripted& s, Probe&) {
             s.cancelInvoke("act");
             s.invoke("act", 1.0f);
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trace t;
        Engine e;
        auto& first = e.createObject("first").addComponent<Scripted>(&t, "first");
        Probe& second = e.createObject("second").addComponent<Probe>(&t, "second");
        Ref<Probe> secondRef(second);
        first.atCall = [&c, secondRef](Scripted& s) {
            // The second may be destroyed by the first run; later runs then skip the act but still
            // count in the trace.
            if (secondRef) c.act(s, *secondRef);
        };
        first.invokeRepeating("act", 0.05f, 0.05f);
        second.invoke("tick", 0.05f);
        for (int i = 0; i < 30; ++i) e.step(kFrame);  // half a second
        EXPECT_EQ(std::count(t.steps.begin(), t.steps.end(), "first:act"), c.firstRuns);
        EXPECT_EQ(secondRef ? secondRef->ticks : 0, c.secondTicks);
    }
}

// Every instance lives at the same address, as when a freed component's memory is handed to the next.
struct SameAddress : Scripted {
    OT_CLASS(SameAddress, Scripted)
public:
    using Scripted::Scripted;
    // Hands out the one static slot every time, so no two instances may be alive at once: the
    // second would be built over the first.
    static void* operator new(std::size_t size) {
        static_assert(sizeof(SameAddress) <= sizeof(slot));
        // A larger derived class would inherit this operator, which the compile-time check does
        // not cover.
        if (size > sizeof(slot)) throw std::bad_alloc();
        return slot;
    }
    // Nothing to give back: the slot is static storage, and the destructor has already run.
    static void operator delete(void*) {}
    alignas(std::max_align_t) static inline unsigned char slot[1024];
};

TEST_F(SchedulerTest, ANewComponentAtAFreedOnesAddressInheritsNoneOfItsCallsOrRoutines) {
    struct Case {
        const char* how;
        bool destroyObject;
    };
    for (const Case c : {Case{"component destroyed", false}, Case{"object destroyed", true}}) {
        SCOPED_TRACE(c.how);
        GameObject& oldHost = engine.createObject("old");
        auto* old = &oldHost.addComponent<SameAddress>(&trace, "old");
        old->invoke("tick", 0.5f);
        old->invokeRepeating("tock", 0.5f, 0.5f);
        old->startRoutine(old->actNextFrame());
        if (c.destroyObject) {
            engine.destroy(&oldHost);
        } else {
            engine.destroy(old);
        }
        // Frees the old component, so the slot is vacant before the next one is built in it.
        frames(1);
        auto& fresh = engine.createObject("new").addComponent<SameAddress>(&trace, "new");
        // The checks below mean something only if both really share the address; old serves here
        // as a bare address, not as an object.
        ASSERT_EQ(static_cast<void*>(&fresh), static_cast<void*>(old));
        EXPECT_FALSE(fresh.isInvoking());
        EXPECT_FALSE(fresh.isInvoking("tick"));
        EXPECT_EQ(engine.routines().size(), 0u);
        trace.clear();
        // Long enough for the old tick, due at 0.5 s, and several of the old tocks to show up if
        // they had been passed on.
        seconds(1.5);
        EXPECT_EQ(fresh.ticks, 0);
        EXPECT_EQ(trace.joined(), "new:start");
        EXPECT_EQ(engine.scheduler().size(), 0u);
        engine.destroy(&fresh.gameObject());
        frames(1);
    }
}

TEST_F(SchedulerTest, EveryTableTakesANewComponentAtAFreedOnesAddressForAStranger) {
    // Freed from its after-frame step, the old component is gone before the tweens step again:
    // the newcomer arrives while a tween record still names the old one.
    struct Case {
        const char* how;
        bool destroyObject;
        bool fromAfterFrame;
    };
    const Case cases[] = {
        {"component destroyed between frames", false, false},
        {"object destroyed between frames", true, false},
        {"component destroyed in its after-frame step", false, true},
        {"object destroyed in its after-frame step", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject& oldHost = engine.createObject("old");
        auto* old = &oldHost.addComponent<SameAddress>(&trace, "old");
        int oldWrites = 0;
        old->invoke("tick", 0.5f);
        old->invokeRepeating("tock", 0.5f, 0.5f);
        old->startRoutine(old->actNextFrame());
        // The old component is named as the tween's owner and each write is counted, so a tween
        // that outlives its owner shows up as further writes.
        engine.tweens().to([] { return 0.0f; }, [&oldWrites](float) { ++oldWrites; }, 1.0f, 1.0f, old);
        // Held in one function so that it can run either at once or from the component's
        // after-frame step. The pointer and the case are copied, while the engine and the host are
        // referred to.
        const auto destroyOld = [&engine = engine, &oldHost, old, c](Scripted&) {
            if (c.destroyObject) {
                engine.destroy(&oldHost);
            } else {
                engine.destroy(old);
            }
        };
        if (c.fromAfterFrame) {
            old->atLate = destroyOld;
        } else {
            destroyOld(*old);
        }
        frames(1);
        // The tween may have written during the frame that freed its owner, so only writes after
        // this point count against it.
        const int writesWhenFreed = oldWrites;
        auto& fresh = engine.createObject("new").addComponent<SameAddress>(&trace, "new");
        ASSERT_EQ(static_cast<void*>(&fresh), static_cast<void*>(old));
        EXPECT_FALSE(fresh.isInvoking());
        EXPECT_FALSE(fresh.isInvoking("tick"));
        EXPECT_EQ(engine.routines().size(), 0u);
        // A lookup by address alone would take the old tween for the new component's.
        EXPECT_FALSE(engine.tweens().isTweening(fresh));
        EXPECT_EQ(engine.tweens().kill(fresh), 0);
        trace.clear();
        seconds(1.5);
        EXPECT_EQ(fresh.ticks, 0);
        EXPECT_EQ(trace.joined(), "new:start");
        EXPECT_EQ(oldWrites, writesWhenFreed);
        EXPECT_EQ(engine.scheduler().size(), 0u);
        EXPECT_EQ(engine.tweens().activeCount(), 0u);
        // Empties the slot again, as the next case builds its old component there.
        engine.destroy(&fresh.gameObject());
        frames(1);
    }
}

// Without this entry, scheduling chain by name would be refused as unknown.
void Chainer::registerMethods(ClassInfo& cls) { cls.method("chain", &Chainer::chain); }

}  // namespace

}  // namespace ot::test
