/*
 * Exercises WiredEvent, which holds two kinds of callbacks: actions wired by target object and
 * method name, and listeners added as callables at run time. Wiring finds the method through
 * ClassInfo and checks a fixed argument; invoking runs the wired actions in order and then the
 * listeners. Probe components record their calls in the fixture's trace, and the tests compare
 * that trace, call counts and Log lines. Where the trace is compared, it is cleared after the
 * set-up so that it holds just the calls under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include "engine/WiredEvent.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

namespace ot::test {
namespace {

class WiredEventTest : public EngineFixture {};

// Declares no methods of its own: it calls what its base registers.
class QuietProbe : public Probe {
    // Gives the class its own ClassInfo with Probe as the base, so a lookup can go on to Probe's
    // methods while labels still read "QuietProbe".
    OT_CLASS(QuietProbe, Probe)

public:
    using Probe::Probe;
};

TEST_F(WiredEventTest, NamedMethodsTakeTheirOneArgumentKind) {
    Probe& p = probeObject("a");
    GameObject& target = engine.createObject("target");
    struct Case {
        const char* method;
        Value arg;
        const char* expected;
    };
    // Each row pairs a method with an argument it accepts. An empty Value suits both tick, which
    // takes no argument, and takeObject, which reads it as no object.
    const Case cases[] = {
        {"tick", {}, "a:tick"},
        {"takeInt", 7, "a:int=7"},
        {"takeFloat", 0.5f, "a:float=0.500000"},
        {"takeFloat", 2, "a:float=2.000000"},  // an int widens to a float
        {"takeBool", true, "a:bool=true"},
        {"takeText", std::string("hi"), "a:text=hi"},
        {"takeObject", Ref<GameObject>(target), "a:object=target"},
        {"takeObject", {}, "a:object=none"},
    };
    for (const Case& c : cases) {
        trace.clear();
        const MethodInfo* m = p.classInfo().find(c.method);
        ASSERT_NE(m, nullptr) << c.method;
        m->call(p, &c.arg);
        EXPECT_EQ(trace.joined(), c.expected) << c.method;
    }
    trace.clear();
    // A string does not convert to an int, so the call must be dropped: nothing reaches the trace,
    // and a single log line names the class and method.
    const Value wrong = std::string("x");
    p.classInfo().find("takeInt")->call(p, &wrong);
    EXPECT_EQ(trace.joined(), "");
    EXPECT_EQ(Log::count("Wrong argument type for Probe.takeInt"), 1u);
}

TEST_F(WiredEventTest, LookupFallsBackToBaseClassesAndKnowsItsLineage) {
    const ClassInfo& probe = Probe::staticClassInfo();
    EXPECT_TRUE(probe.isA(Component::staticClassInfo()));
    EXPECT_TRUE(probe.isA("Component"));
    // Lineage runs upwards only: a Probe is a Component, but a Component is not a Probe.
    EXPECT_FALSE(Component::staticClassInfo().isA(probe));
    EXPECT_NE(GameObject::staticClassInfo().find("setActive"), nullptr);
    EXPECT_EQ(probe.find("nothing"), nullptr);

    const ClassInfo& quiet = QuietProbe::staticClassInfo();
    EXPECT_TRUE(quiet.isA(probe));
    EXPECT_NE(quiet.find("tick"), nullptr);
    // "act" is found on Scripted below, so finding it here would mean that a lookup had strayed
    // outside QuietProbe's own bases.
    EXPECT_EQ(quiet.find("act"), nullptr);
    EXPECT_NE(Scripted::staticClassInfo().find("act"), nullptr);
    EXPECT_NE(Scripted::staticClassInfo().find("tick"), nullptr);
}

TEST_F(WiredEventTest, AClassWithoutMethodsOfItsOwnIsWiredToItsBasesMethods) {
    auto& quiet = engine.createObject("q").addComponent<QuietProbe>(&trace, "q");
    WiredEvent ev;
    ASSERT_TRUE(ev.wire(quiet, "takeInt", 4));
    trace.clear();
    ev.invoke();
    EXPECT_EQ(trace.joined(), "q:int=4");
    // The label names the class of the wired target, not Probe, where takeInt is registered.
    EXPECT_EQ(ev.actions()[0].label(), "QuietProbe.takeInt");
}

TEST_F(WiredEventTest, InvokesWiredActionsInOrderThenRunTimeListeners) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    WiredEvent ev;
    // b is wired first although it was created second, so the expected trace shows that wiring
    // order decides.
    ev.wire(b, "tick");
    ev.wire(a, "takeInt", 3);
    ev.wire(a, "takeInt");
    ev.addListener([&] { trace.add("listener"); });
    trace.clear();
    // The 9 reaches only the action wired without a fixed argument: the one wired with 3 still
    // reports 3, and tick ignores the value.
    ev.invoke(9);
    EXPECT_EQ(trace.joined(), "b:tick a:int=3 a:int=9 listener");
    EXPECT_TRUE(ev.wiredTo("Probe.takeInt"));
    EXPECT_EQ(ev.actions()[0].label(), "Probe.tick");
}

TEST_F(WiredEventTest, UnknownMethodIsNotWired) {
    Probe& a = probeObject("a");
    WiredEvent ev;
    EXPECT_FALSE(ev.wire(a, "missing"));
    EXPECT_TRUE(ev.actions().empty());
    EXPECT_EQ(Log::count("Cannot wire unknown method Probe.missing"), 1u);
    // Wiring with a fixed argument must fail in the same way. The log is not cleared in between,
    // so the count rises from 1 to 2.
    EXPECT_FALSE(ev.wire(a, "missing", 3));
    EXPECT_EQ(Log::count("Cannot wire unknown method Probe.missing"), 2u);
}

TEST_F(WiredEventTest, SkipsGoneTargetsAndRunsOverACopy) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    WiredEvent ev;
    ev.wire(a, "tick");
    ev.wire(b, "tick");
    engine.destroy(&a.gameObject());
    // Lets the destruction finish, so that the invoke below meets a target that is already gone.
    frames(1);
    trace.clear();
    // A listener that adds another listener while the event runs: the new one waits for the next invoke.
    int later = 0;
    ev.addListener([&] { ev.addListener([&] { ++later; }); });
    ev.invoke();
    EXPECT_EQ(trace.joined(), "b:tick");
    EXPECT_EQ(Log::count("Wired action Probe.tick skipped: its target is gone"), 1u);
    EXPECT_EQ(later, 0);
    // This invoke runs the listener added during the first one, so later becomes 1. The outer
    // listener adds another one now, which again has to wait.
    ev.invoke();
    EXPECT_EQ(later, 1);
}

TEST_F(WiredEventTest, ChangesDuringAnInvokeCountFromTheNextOne) {
    // Listeners 1 and 2 in that order; the reaction runs inside listener `by` on the first invoke only.
    struct Case {
        const char* what;
        int by;
        // Receives both listener ids, so a case can remove either one, whichever listener it runs
        // in.
        std::function<void(WiredEvent&, WiredEvent::ListenerId one, WiredEvent::ListenerId two, Probe&)> reaction;
        const char* first;
        const char* second;
    };
    // The two strings of a case are the traces of the first and second invoke. A removed listener
    // still shows in the first trace because the running invoke works on a copy. In the nested
    // case listener 1 writes "1", its inner invoke writes "1 2", and the outer one goes on with
    // "2", which gives "1 1 2 2".
    const Case cases[] = {
        {"1 removes 2: 2 still runs this time", 1,
         [](WiredEvent& ev, auto, auto two, Probe&) { ev.removeListener(two); }, "1 2", "1"},
        {"2 removes 1, which already ran", 2, [](WiredEvent& ev, auto one, auto, Probe&) { ev.removeListener(one); },
         "1 2", "2"},
        {"1 removes itself", 1, [](WiredEvent& ev, auto one, auto, Probe&) { ev.removeListener(one); }, "1 2", "2"},
        {"1 removes every listener", 1, [](WiredEvent& ev, auto, auto, Probe&) { ev.removeAllListeners(); }, "1 2", ""},
        {"1 removes one that is not there", 1, [](WiredEvent& ev, auto, auto, Probe&) { ev.removeListener(99); }, "1 2",
         "1 2"},
        {"2 adds a listener", 2,
         [](WiredEvent& ev, auto, auto, Probe& p) { ev.addListener([&p] { p.trace->add("3"); }); }, "1 2", "1 2 3"},
        {"1 wires an action, which runs first from then on", 1,
         [](WiredEvent& ev, auto, auto, Probe& p) { ev.wire(p, "tick"); }, "1 2", "p:tick 1 2"},
        {"1 invokes again", 1, [](WiredEvent& ev, auto, auto, Probe&) { ev.invoke(); }, "1 1 2 2", "1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe& p = probeObject("p");
        WiredEvent ev;
        bool armed = true;
        WiredEvent::ListenerId one = 0;
        WiredEvent::ListenerId two = 0;
        const auto listener = [&](int n) {
            // n is copied because it is a parameter of the enclosing lambda and ends with that
            // call. The ids are captured by reference, since they are assigned only after the
            // listeners exist and are read when the reaction runs.
            return [&, n] {
                trace.add(std::to_string(n));
                if (armed && n == c.by) {
                    // Cleared before the reaction, not after it: in the case that invokes again,
                    // listener 1 would otherwise start a new invoke each time without end.
                    armed = false;
                    c.reaction(ev, one, two, p);
                }
            };
        };
        one = ev.addListener(listener(1));
        two = ev.addListener(listener(2));
        trace.clear();
        ev.invoke();
        EXPECT_EQ(trace.joined(), c.first);
        trace.clear();
        ev.invoke();
        EXPECT_EQ(trace.joined(), c.second);
    }
}

TEST_F(WiredEventTest, RemovingEveryRunTimeListenerKeepsWiredActions) {
    Probe& a = probeObject("a");
    WiredEvent ev;
    ev.wire(a, "tick");
    int calls = 0;
    const auto id = ev.addListener([&] { ++calls; });
    ev.addListener([&] { ++calls; });
    ev.removeListener(id);
    ev.invoke();
    EXPECT_EQ(calls, 1);
    ev.removeAllListeners();
    ev.invoke();
    EXPECT_EQ(calls, 1);
    // Both invokes reached the wired action, so ticks is 2 although the second had no listener
    // left to run.
    EXPECT_EQ(a.ticks, 2);
}

TEST_F(WiredEventTest, AFixedArgumentOfAnotherKindIsRefusedAtWiring) {
    Probe& a = probeObject("a");
    GameObject& target = engine.createObject("target");
    struct Case {
        const char* method;
        Value fixed;
        bool wired;
    };
    // The int to float step is the one conversion accepted here; an int is not taken for a bool,
    // nor a float for a text. An empty Value is a valid object argument.
    const Case cases[] = {
        {"takeInt", std::string("3"), false},
        {"takeBool", 1, false},
        {"takeText", 2.5f, false},
        {"takeObject", true, false},
        {"takeFloat", 2, true},    // an int widens to a float
        {"takeObject", {}, true},  // no object
        {"takeObject", Ref<GameObject>(target), true},
        {"tick", 5, true},  // a method without argument ignores it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Log counts add up across cases, so each case starts from an empty log.
        Log::clear();
        WiredEvent ev;
        EXPECT_EQ(ev.wire(a, c.method, c.fixed), c.wired);
        EXPECT_EQ(ev.actions().size(), c.wired ? 1u : 0u);
        EXPECT_EQ(Log::count(std::string("Cannot wire Probe.") + c.method), c.wired ? 0u : 1u);
    }
}

TEST_F(WiredEventTest, AnActionWhoseTargetIsGoneIsSkippedWithOneLineEachTime) {
    struct Case {
        const char* gone;
        // Chosen apart from the destroy step, so that the wired target and the destroyed thing can
        // differ: the first case wires the component but destroys the object that owns it.
        std::function<Object&(Engine&, Probe&)> target;
        std::function<void(Engine&, Probe&)> destroy;
        const char* method;
    };
    const Case cases[] = {
        {"its object destroyed", [](Engine&, Probe& p) -> Object& { return p; },
         [](Engine& e, Probe& p) { e.destroy(&p.gameObject()); }, "tick"},
        {"the component alone destroyed", [](Engine&, Probe& p) -> Object& { return p; },
         [](Engine& e, Probe& p) { e.destroy(&p); }, "tick"},
        {"a target object destroyed", [](Engine&, Probe& p) -> Object& { return p.gameObject(); },
         [](Engine& e, Probe& p) { e.destroy(&p.gameObject()); }, "setActive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gone);
        Log::clear();
        Probe& gone = probeObject("gone");
        Probe& kept = probeObject("kept");
        WiredEvent ev;
        // The fixed true is there for setActive; tick ignores it.
        ev.wire(c.target(engine, gone), c.method, true);
        ev.wire(kept, "tick");
        c.destroy(engine, gone);
        frames(1);
        ev.invoke();
        // A skipped action stays skipped on the second invoke and logs again, hence two lines,
        // while the kept probe ticks both times.
        ev.invoke();
        EXPECT_EQ(kept.ticks, 2);
        EXPECT_EQ(Log::count("skipped: its target is gone"), 2u);
        engine.destroy(&kept.gameObject());
        frames(1);
    }
}

TEST_F(WiredEventTest, AnActionThatThrowsIsOneErrorLineAndTheRestStillRun) {
    auto& bomb = engine.createObject("bomb").addComponent<Scripted>();
    // Runs when the wired "act" is called. The exception must not leave invoke(), and its text has
    // to end up in the log line.
    bomb.atCall = [](Scripted&) { throw std::runtime_error("boom"); };
    Probe& after = probeObject("after");
    WiredEvent ev;
    ev.wire(bomb, "act");
    ev.wire(after, "tick");
    int heard = 0;
    ev.addListener([&] { ++heard; });
    ev.invoke();
    EXPECT_EQ(after.ticks, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Log::count("Exception in wired action Scripted.act: boom"), 1u);
}

}  // namespace
}  // namespace ot::test
