#include <gtest/gtest.h>

#include "engine/WiredEvent.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class WiredEventTest : public EngineFixture {};

TEST_F(WiredEventTest, NamedMethodsTakeTheirOneArgumentKind) {
    Probe& p = probeObject("a");
    GameObject& target = engine.createObject("target");
    struct Case {
        const char* method;
        Value arg;
        const char* expected;
    };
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
    const Value wrong = std::string("x");
    p.classInfo().find("takeInt")->call(p, &wrong);
    EXPECT_EQ(trace.joined(), "");
    EXPECT_TRUE(Log::contains("Wrong argument type for Probe.takeInt"));
}

TEST_F(WiredEventTest, LookupFallsBackToBaseClassesAndKnowsItsLineage) {
    const ClassInfo& probe = Probe::staticClassInfo();
    EXPECT_TRUE(probe.isA(Component::staticClassInfo()));
    EXPECT_TRUE(probe.isA("Component"));
    EXPECT_FALSE(Component::staticClassInfo().isA(probe));
    EXPECT_NE(GameObject::staticClassInfo().find("setActive"), nullptr);
    EXPECT_EQ(probe.find("nothing"), nullptr);
}

TEST_F(WiredEventTest, InvokesWiredActionsInOrderThenRunTimeListeners) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    WiredEvent ev;
    ev.wire(b, "tick");
    ev.wire(a, "takeInt", 3);
    ev.wire(a, "takeInt");
    ev.addListener([&] { trace.add("listener"); });
    trace.clear();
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
    EXPECT_TRUE(Log::contains("Cannot wire unknown method Probe.missing"));
}

TEST_F(WiredEventTest, SkipsGoneTargetsAndRunsOverACopy) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    WiredEvent ev;
    ev.wire(a, "tick");
    ev.wire(b, "tick");
    engine.destroy(&a.gameObject());
    frames(1);
    trace.clear();
    // A listener that adds another listener while the event runs: the new one waits for the next invoke.
    int later = 0;
    ev.addListener([&] { ev.addListener([&] { ++later; }); });
    ev.invoke();
    EXPECT_EQ(trace.joined(), "b:tick");
    EXPECT_EQ(Log::count("Wired action Probe.tick skipped: its target is gone"), 1u);
    EXPECT_EQ(later, 0);
    ev.invoke();
    EXPECT_EQ(later, 1);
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
    EXPECT_EQ(a.ticks, 2);
}

}  // namespace
}  // namespace ot::test
