/*
 * Checks that a press on an EventTrigger is paired with exactly one release, even when the hold is
 * cut short. Each test wires a trigger to a probe that writes its calls into the fixture's trace,
 * presses or releases by hand, and compares the trace text. The trace is cleared after setup, so
 * what remains comes from the action under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/EventTrigger.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class EventTriggerTest : public EngineFixture {
protected:
    // A hold button wired to a probe that notes true on down and false on up.
    EventTrigger& holdButton(const std::string& name) {
        Probe& receiver = probeObject(name);
        auto& trigger = engine.createObject(name + "Button").addComponent<EventTrigger>();
        trigger.pointerDown.wire(receiver, "takeBool", true);
        trigger.pointerUp.wire(receiver, "takeBool", false);
        return trigger;
    }
};

struct LostReleaseCase {
    const char* how;
    std::function<void(EventTrigger&, Engine&)> cut;
};

TEST_F(EventTriggerTest, HoldCutShortSendsItsReleaseOnce) {
    const LostReleaseCase cases[] = {
        {"switched off", [](EventTrigger& t, Engine&) { t.setEnabled(false); }},
        {"deactivated", [](EventTrigger& t, Engine&) { t.gameObject().setActive(false); }},
        {"parent deactivated",
         [](EventTrigger& t, Engine& e) {
             // The panel is made here so that the trigger keeps its own active flag and goes
             // inactive through its parent alone.
             GameObject& panel = e.createObject("Panel");
             t.transform().setParent(&panel.transform());
             panel.setActive(false);
         }},
        {"destroyed", [](EventTrigger& t, Engine& e) { e.destroy(&t.gameObject()); }},
    };
    for (const LostReleaseCase& c : cases) {
        SCOPED_TRACE(c.how);
        EventTrigger& trigger = holdButton(c.how);
        frames(1);
        ASSERT_TRUE(trigger.press());
        trace.clear();
        c.cut(trigger, engine);
        // Destruction takes effect at the end of a frame, so that case needs frames to run. A
        // repeated release would also show in the trace.
        frames(2);
        EXPECT_EQ(trace.joined(), std::string(c.how) + ":bool=false");
    }
}

TEST_F(EventTriggerTest, TriggerNotHeldSendsNothingWhenSwitchedOff) {
    EventTrigger& trigger = holdButton("Reverse");
    trigger.press();
    trigger.release();
    trace.clear();
    trigger.setEnabled(false);
    trigger.gameObject().setActive(false);
    EXPECT_EQ(trace.joined(), "");
    EXPECT_FALSE(trigger.held());
}

TEST_F(EventTriggerTest, ReleaseWithoutPressStillGetsThrough) {
    EventTrigger& trigger = holdButton("Brake");
    trace.clear();
    // Having been pressed is no precondition: the up event is sent and reported as handled.
    EXPECT_TRUE(trigger.release());
    EXPECT_EQ(trace.joined(), "Brake:bool=false");
}

}  // namespace
}  // namespace ot::test
