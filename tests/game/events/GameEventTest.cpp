/*
 * Checks an event channel that calls its listeners from newest to oldest, also while reactions add
 * or remove listeners or raise it again. A table of cases is run on the plain channel and two
 * subclasses, comparing the recorded call order of two raises. Further cases free listeners that
 * are still registered, which the channel skips and drops at a later registration. The rest covers
 * the ways to listen: a coded listener, a plain listener object, and components that register
 * while enabled and may delay their reaction in game time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/events/CodedGameEventListener.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventAccToLvl.h"
#include "game/events/GameEventListenerMB.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/events/GameEventVInt.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A listener that writes its name when raised and then runs an optional reaction.
struct Spy : IGameEventListener {
    Spy(std::string n, std::vector<std::string>& c) : name(std::move(n)), calls(&c) {}
    void OnEventRaised() override {
        // The name is written before the reaction, so calls from a nested raise are recorded after
        // the listener that caused them.
        calls->push_back(name);
        if (reaction) reaction();
    }
    void RegisterSelf() override {}
    void UnRegisterSelf() override {}

    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> reaction;
};

std::string joined(const std::vector<std::string>& calls) {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : " ") + c;
    return out;
}

// The spies hold a pointer to calls in this same object, so a copy of Spies would go on writing
// into the original's list.
struct Spies {
    std::vector<std::string> calls;
    Spy A{"A", calls}, B{"B", calls}, C{"C", calls}, D{"D", calls}, E{"E", calls};
};

struct RaiseCase {
    const char* what;
    std::function<void(GameEvent&, Spies&)> setup;
    const char* firstRaise;
    const char* secondRaise;
    // Runs between the two raises, outside any raise.
    std::function<void(GameEvent&, Spies&)> between = nullptr;
};

void registerAll(GameEvent& ch, std::initializer_list<Spy*> spies) {
    for (Spy* s : spies) ch.RegisterListener(*s);
}

const std::vector<RaiseCase>& raiseCases() {
    // The walk goes by position from the last entry to the first, and an edit of the list moves
    // entries under it. That explains the repeated and skipped calls expected below.
    static const std::vector<RaiseCase> cases = {
        {"no listeners", [](GameEvent&, Spies&) {}, "", ""},
        {"newest first",
         [](GameEvent& ch, Spies& s) {
             registerAll(ch, {&s.A, &s.B, &s.C});
         },
         "C B A", "C B A"},
        {"registered twice is called twice; one unregister removes the oldest entry",
         [](GameEvent& ch, Spies& s) {
             // [A, B, A] gives A B A. Taking out the A at position 0 leaves [B, A], so the next
             // raise gives A B.
             registerAll(ch, {&s.A, &s.B, &s.A});
         },
         "A B A", "A B", [](GameEvent& ch, Spies& s) { ch.UnregisterListener(s.A); }},
        {"removing an entry below the running one shifts the rest down into the walk",
         [](GameEvent& ch, Spies& s) {
             // C runs at 3 and removes the A at 0, so C is now at 2 and is called again. It
             // removes the other A, lands at 1 and runs a third time with no A left; then B runs
             // at 0.
             registerAll(ch, {&s.A, &s.B, &s.A, &s.C});
             s.C.reaction = [&ch, &s] { ch.UnregisterListener(s.A); };
         },
         "C C C B", "C B"},
        {"D unregisters B: D is called again, then C and A",
         [](GameEvent& ch, Spies& s) {
             // D at 3 drops to 2 when B goes, and 2 is the next position, so D runs twice. The
             // second removal finds nothing, and the walk goes on to C and A.
             registerAll(ch, {&s.A, &s.B, &s.C, &s.D});
             s.D.reaction = [&ch, &s] { ch.UnregisterListener(s.B); };
         },
         "D D C A", "D C A"},
        {"D unregisters itself",
         [](GameEvent& ch, Spies& s) {
             // Removing the running entry itself moves none of the lower ones, so C at 2 follows
             // as usual.
             registerAll(ch, {&s.A, &s.B, &s.C, &s.D});
             s.D.reaction = [&ch, &s] { ch.UnregisterListener(s.D); };
         },
         "D C B A", "C B A"},
        {"D unregisters B and C: the next position is past the end",
         [](GameEvent& ch, Spies& s) {
             // Two removals leave [A, D], while the walk moves on to position 2. That is outside
             // the list, so the raise ends and A is missed. In the second raise D is at 1 and A
             // follows.
             registerAll(ch, {&s.A, &s.B, &s.C, &s.D});
             s.D.reaction = [&ch, &s] {
                 ch.UnregisterListener(s.B);
                 ch.UnregisterListener(s.C);
             };
         },
         "D", "D A"},
        {"unregistering an absent listener changes nothing",
         [](GameEvent& ch, Spies& s) {
             registerAll(ch, {&s.A, &s.B});
             ch.UnregisterListener(s.C);
         },
         "B A", "B A"},
        {"a listener registered during a raise is first called by the next raise",
         [](GameEvent& ch, Spies& s) {
             // E is appended at 2 while the walk is at 1 and heading down, so it is not reached
             // until the next raise starts from the end.
             registerAll(ch, {&s.A, &s.B});
             s.B.reaction = [&ch, &s] {
                 ch.RegisterListener(s.E);
                 s.B.reaction = nullptr;
             };
         },
         "B A", "E B A"},
        {"a reaction may raise the same channel again",
         [](GameEvent& ch, Spies& s) {
             registerAll(ch, {&s.A, &s.B, &s.C});
             s.C.reaction = [&ch, &s] {
                 s.C.reaction = nullptr;
                 ch.Raise();
             };
         },
         "C C B A B A", "C B A"},
    };
    return cases;
}

// Each kind of channel raises the same way; the extra fields of the two subclasses change nothing.
std::vector<std::unique_ptr<GameEvent>> everyChannelKind() {
    std::vector<std::unique_ptr<GameEvent>> out;
    out.push_back(std::make_unique<GameEvent>("plain"));
    out.push_back(std::make_unique<GameEventAccToLvl>("accToLvl", true));
    out.push_back(std::make_unique<GameEventVInt>("vInt", 42));
    return out;
}

TEST(GameEventTest, RaiseOrderAndItsChangesDuringARaise) {
    for (const RaiseCase& c : raiseCases()) {
        for (auto& channel : everyChannelKind()) {
            Spies s;
            c.setup(*channel, s);
            channel->Raise();
            EXPECT_EQ(joined(s.calls), c.firstRaise) << c.what << " on " << channel->name();
            s.calls.clear();
            if (c.between) c.between(*channel, s);
            channel->Raise();
            EXPECT_EQ(joined(s.calls), c.secondRaise) << c.what << " on " << channel->name();
        }
    }
}

TEST(GameEventTest, CountsEveryRaiseIncludingNestedOnes) {
    GameEvent channel("count");
    std::vector<std::string> calls;
    Spy a("A", calls);
    a.reaction = [&] {
        a.reaction = nullptr;
        channel.Raise();
    };
    channel.RegisterListener(a);
    EXPECT_EQ(channel.timesRaised(), 0);
    channel.Raise();
    channel.Raise();
    EXPECT_EQ(channel.timesRaised(), 3);
}

TEST(GameEventTest, AListenerFreedWhileRegisteredIsSkippedAndDropped) {
    GameEvent channel("freed");
    std::vector<std::string> calls;
    Spy a("A", calls);
    channel.RegisterListener(a);
    {
        // gone leaves scope without unregistering, so its entry stays in the list with no listener
        // behind it.
        Spy gone("gone", calls);
        channel.RegisterListener(gone);
    }
    channel.Raise();
    EXPECT_EQ(joined(calls), "A");
    // Raising skips the entry but does not remove it, so position 1 still exists and reads as
    // null.
    EXPECT_EQ(channel.listenerAt(1), nullptr);
    Spy b("B", calls);
    channel.RegisterListener(b);
    EXPECT_EQ(channel.listenerCount(), 2u);  // the freed entry is gone once nobody is raising
}

TEST(GameEventTest, ARaiseEndedByAThrowingListenerStillLetsFreedListenersGo) {
    GameEvent channel("throws");
    std::vector<std::string> calls;
    Spy thrower("T", calls);
    // If the exception left the channel believing a raise was still running, the dead entry would
    // not be dropped and the count at the end would be 3 instead of 2.
    thrower.reaction = [] { throw std::runtime_error("listener failed"); };
    channel.RegisterListener(thrower);
    EXPECT_THROW(channel.Raise(), std::runtime_error);
    {
        Spy gone("gone", calls);
        channel.RegisterListener(gone);
    }
    Spy b("B", calls);
    channel.RegisterListener(b);
    EXPECT_EQ(channel.listenerCount(), 2u);
}

TEST(GameEventTest, AListenerMadeWhereAFreedOneWasIsAStrangerToTheChannel) {
    GameEvent channel("reused");
    std::vector<std::string> calls;
    // Raw storage lets a second Spy be built at the address of the first, so a channel that told
    // listeners apart by address alone would take the new one for the old.
    alignas(Spy) unsigned char storage[sizeof(Spy)];
    Spy* old = new (storage) Spy("old", calls);
    channel.RegisterListener(*old);
    old->~Spy();  // freed while still registered
    Spy* fresh = new (storage) Spy("fresh", calls);
    ASSERT_EQ(static_cast<void*>(fresh), static_cast<void*>(old));
    EXPECT_FALSE(channel.contains(*fresh));
    channel.UnregisterListener(*fresh);  // not its entry: it stays until the next registration
    EXPECT_EQ(channel.listenerCount(), 1u);
    channel.Raise();
    EXPECT_EQ(joined(calls), "");
    channel.RegisterListener(*fresh);
    channel.Raise();
    EXPECT_EQ(joined(calls), "fresh");
    fresh->~Spy();
}

TEST(GameEventTest, CopyOfAListenerIsNotRegistered) {
    GameEvent channel("copy");
    std::vector<std::string> calls;
    Spy a("A", calls);
    channel.RegisterListener(a);
    // This copies the name, list pointer and reaction, but a registration belongs to the one
    // object that was registered.
    Spy copy = a;
    EXPECT_TRUE(channel.contains(a));
    EXPECT_FALSE(channel.contains(copy));
}

TEST(CodedGameEventListenerTest, RegistrationAndResponse) {
    GameEvent channel("coded");
    int responses = 0;
    CodedGameEventListener coded;

    coded.RegisterSelf([&] { ++responses; });  // no channel yet: nothing at all
    EXPECT_FALSE(coded.hasResponse());
    EXPECT_EQ(coded.GetGameEvent(), nullptr);

    coded.Value(&channel);
    EXPECT_EQ(coded.Value(), &channel);
    EXPECT_EQ(channel.listenerCount(), 0u);  // setting the channel does not register
    coded.RegisterSelf([&] { ++responses; });
    channel.Raise();
    EXPECT_EQ(responses, 1);

    // Two entries now share one response, so a raise adds 2: 1 becomes 3.
    coded.RegisterSelf();  // a second entry, the stored response kept
    channel.Raise();
    EXPECT_EQ(responses, 3);

    // The remaining entry no longer has a response to run, so the next raise leaves the count at
    // 3.
    coded.UnRegisterSelf();  // oldest entry out, response cleared
    EXPECT_FALSE(coded.hasResponse());
    EXPECT_EQ(channel.listenerCount(), 1u);
    channel.Raise();
    EXPECT_EQ(responses, 3);

    // With its channel cleared, the listener can no longer remove its last entry, which stays in
    // the list.
    coded.Value(nullptr);
    coded.UnRegisterSelf();  // no channel: nothing
    EXPECT_EQ(channel.listenerCount(), 1u);
}

TEST(GameEventListenerTest, UnRegisterSelfOnlyWhenItsChannelHoldsIt) {
    GameEvent channel("plain");
    GameEventListener l;
    int calls = 0;
    l.eventRaise.add([&] { ++calls; });
    l.eventRaise.add([&] { calls += 10; });
    l.UnRegisterSelf();  // no channel
    l.RegisterSelf();    // no channel
    l.Event = &channel;
    l.UnRegisterSelf();  // not in the list
    EXPECT_EQ(channel.listenerCount(), 0u);
    l.RegisterSelf();
    channel.Raise();
    EXPECT_EQ(calls, 11);
    l.UnRegisterSelf();
    EXPECT_EQ(channel.listenerCount(), 0u);

    GameEventListener empty;
    empty.Event = &channel;
    empty.RegisterSelf();
    channel.Raise();  // an empty callback list does nothing
    EXPECT_EQ(calls, 11);
}

class ListenerComponentTest : public EngineFixture {
protected:
    GameEvent& channel = engine.assets().getOrCreate<GameEvent>("loading");

    GameEventListenerVornicEvent& listenerOn(const std::string& objectName, Probe& reaction) {
        GameObject& obj = engine.createObject(objectName);
        // Inactive while it is filled in: registration happens on enabling and does nothing
        // without a channel, so Event has to be set before the object is switched on.
        obj.setActive(false);
        auto& l = obj.addComponent<GameEventListenerVornicEvent>();
        l.listener.Event = &channel;
        l.toInvokeOnRaise.wire(reaction, "tick");
        obj.setActive(true);
        return l;
    }
};

TEST_F(ListenerComponentTest, RegisteredExactlyWhileEnabledAndReEnabledRunsFirst) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    auto& la = listenerOn("la", a);
    listenerOn("lb", b);
    EXPECT_EQ(channel.listenerCount(), 2u);
    trace.clear();
    channel.Raise();
    EXPECT_EQ(trace.joined(), "b:tick a:tick");

    la.setEnabled(false);
    EXPECT_EQ(channel.listenerCount(), 1u);
    channel.Raise();
    // Enabling registers anew at the end of the list, so the order goes from [a, b] to [b, a] and
    // a is now called first.
    la.setEnabled(true);
    trace.clear();
    channel.Raise();
    EXPECT_EQ(trace.joined(), "a:tick b:tick");

    engine.destroy(&la.gameObject());
    frames(1);
    EXPECT_EQ(channel.listenerCount(), 1u);
    trace.clear();
    channel.Raise();
    EXPECT_EQ(trace.joined(), "b:tick");
}

TEST_F(ListenerComponentTest, ImmediateReactionRunsInsideTheRaise) {
    Probe& a = probeObject("a");
    listenerOn("la", a);
    channel.Raise();
    EXPECT_EQ(a.ticks, 1);
    EXPECT_FALSE(Log::contains("Event_"));  // debug off: no line
}

TEST_F(ListenerComponentTest, DelayedReactionLogsAtTheRaiseAndWaitsForGameTime) {
    Probe& a = probeObject("a");
    auto& l = listenerOn("LoadingScreen", a);
    l.debug = true;
    l.delay = true;
    l.delayTime = 0.5f;

    channel.Raise();
    EXPECT_TRUE(Log::contains("Event_loading_Raised_on_LoadingScreen"));
    EXPECT_EQ(a.ticks, 0);
    seconds(0.4);
    EXPECT_EQ(a.ticks, 0);

    engine.clock().setTimeScale(0.0f);
    seconds(2.0);
    EXPECT_EQ(a.ticks, 0);  // frozen game time holds the reaction back

    engine.clock().setTimeScale(1.0f);
    // Raised at 0.4 s of game time, so this reaction is due at 0.9 s and the first at 0.5 s. The
    // looks at 0.6 s and 1.1 s find 1 and 2 ticks.
    channel.Raise();  // each raise schedules its own reaction
    seconds(0.2);
    EXPECT_EQ(a.ticks, 1);
    seconds(0.5);
    EXPECT_EQ(a.ticks, 2);
}

TEST_F(ListenerComponentTest, DelayedReactionIsDroppedWithItsObject) {
    Probe& a = probeObject("a");
    auto& l = listenerOn("la", a);
    l.delay = true;
    l.delayTime = 0.1f;
    channel.Raise();
    // Destroyed before the 0.1 s delay has run out, so the reaction still pending must not reach
    // the probe.
    engine.destroy(&l.gameObject());
    seconds(0.5);
    EXPECT_EQ(a.ticks, 0);
}

TEST_F(ListenerComponentTest, WithoutAChannelItRegistersNowhere) {
    Probe& a = probeObject("a");
    GameObject& obj = engine.createObject("none");
    // Added to an active object with Event unset, then switched off and on to go through both
    // unregistering and registering.
    auto& l = obj.addComponent<GameEventListenerVornicEvent>();
    l.toInvokeOnRaise.wire(a, "tick");
    l.setEnabled(false);
    l.setEnabled(true);
    channel.Raise();
    EXPECT_EQ(channel.listenerCount(), 0u);
    EXPECT_EQ(a.ticks, 0);
}

TEST_F(ListenerComponentTest, BaseComponentOnlyLogsWithDebugOn) {
    GameObject& obj = engine.createObject("hud");
    obj.setActive(false);
    auto& l = obj.addComponent<GameEventListenerMB>();
    l.listener.Event = &channel;
    obj.setActive(true);
    channel.Raise();
    EXPECT_FALSE(Log::contains("Event_loading"));
    // debug is read at each raise, so switching it on after registration is enough.
    l.debug = true;
    channel.Raise();
    EXPECT_EQ(Log::count("Event_loading_Raised_on_hud"), 1u);
}

}  // namespace
}  // namespace ot::test
