/*
 * Drives two playback components through simulated time: Animator, a layered state machine with
 * parameters, transitions, behaviours and timed events, and Animation, a plainer clip player. A
 * test builds its states or clips in code, advances the engine with frames() or seconds(), then
 * reads the state info, the probes, the shared trace or the log. State info can be read straight
 * after a play call, while the trace is read after at least one frame has run. Frames last 1/60 s,
 * so a fade of 0.5 s takes 30 of them, and times that build up over frames are compared with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Notes every enter, update and exit of the state it sits on.
struct TraceBehaviour : StateMachineBehaviour {
    // Borrowed from the fixture. While it is null, note() still records the info and layer but
    // writes no trace entry.
    Trace* trace = nullptr;
    std::string label;
    // Set to false, it keeps update entries out of the trace so that a test can compare enters and
    // exits alone; the updates counter goes on regardless.
    bool noteUpdates = true;
    int updates = 0;
    int lastLayer = -1;
    AnimatorStateInfo lastInfo;

    void onStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { note("enter", info, layer); }
    void onStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
        ++updates;
        if (noteUpdates) note("update", info, layer);
    }
    void onStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { note("exit", info, layer); }

    // Overwrites lastInfo and lastLayer at each noted step, so they describe the latest one. A
    // label "Idle" with step "enter" is traced as "Idle:enter".
    void note(const std::string& step, const AnimatorStateInfo& info, int layer) {
        lastInfo = info;
        lastLayer = layer;
        if (trace) trace->add(label + ":" + step);
    }
};

// Plays another state from its enter step.
struct Redirect : StateMachineBehaviour {
    std::string to;
    // Switches on the layer it was called for. Two of these pointing at each other form a chain
    // that would not end by itself.
    void onStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override { animator.play(to, layer); }
};

// Leaves speed and events at their defaults; tests that need others set them on the returned state
// before handing it to addState.
AnimatorState makeState(std::string name, float length, bool loop = false, std::string tag = "") {
    AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.tag = std::move(tag);
    return s;
}

class AnimatorTest : public EngineFixture {
protected:
    // The object's name matters beyond lookup: it appears in the log, as in "Animator on hero: ".
    Animator& makeAnimator(const std::string& name = "hero") {
        return engine.createObject(name).addComponent<Animator>();
    }
    // The state must already be on the layer. addBehaviour returns null for an unknown name, and
    // the result is dereferenced here.
    TraceBehaviour& traceOn(Animator& animator, const std::string& state, int layer = 0) {
        TraceBehaviour* b = animator.addBehaviour<TraceBehaviour>(state, layer);
        b->trace = &trace;
        b->label = state;
        return *b;
    }
};

// ---- parameters -----------------------------------------------------------------------------

TEST_F(AnimatorTest, ParametersKeepTheirValueByKindAndStartAtTheirDefault) {
    Animator& a = makeAnimator();
    a.addFloat("Speed", 0.5f);
    a.addInteger("PunchNumber", 2);
    a.addBool("Visible", true);
    a.addTrigger("Hit");
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 0.5f);
    EXPECT_EQ(a.getInteger("PunchNumber"), 2);
    EXPECT_TRUE(a.getBool("Visible"));
    // A trigger has no getter of its own in these tests; getBool reads it, and it starts unset.
    EXPECT_FALSE(a.getBool("Hit"));

    a.setFloat("Speed", 2.25f);
    a.setInteger("PunchNumber", -3);
    a.setBool("Visible", false);
    a.setTrigger("Hit");
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 2.25f);
    EXPECT_EQ(a.getInteger("PunchNumber"), -3);
    EXPECT_FALSE(a.getBool("Visible"));
    EXPECT_TRUE(a.getBool("Hit"));
    a.resetTrigger("Hit");
    EXPECT_FALSE(a.getBool("Hit"));
    // Each access above used the kind its parameter was added with, so nothing may have been
    // logged.
    EXPECT_EQ(Log::size(), 0u);
}

TEST_F(AnimatorTest, MissingOrMismatchedParameterReadsTheDefaultAndIsLoggedOncePerName) {
    Animator& a = makeAnimator();
    a.addBool("Visible", true);
    a.addInteger("Count", 4);
    struct Case {
        const char* name;
        std::function<void()> use;
        const char* logged;
    };
    // The cases reuse names on purpose: "Nope" is read through three getters, and "Visible" is
    // misused once as a float and once as a trigger.
    const Case cases[] = {
        {"missing float", [&] { EXPECT_EQ(a.getFloat("Nope"), 0.0f); }, "no parameter \"Nope\""},
        {"missing int", [&] { EXPECT_EQ(a.getInteger("Nope"), 0); }, "no parameter \"Nope\""},
        {"missing bool", [&] { EXPECT_FALSE(a.getBool("Nope")); }, "no parameter \"Nope\""},
        {"write to missing", [&] { a.setBool("Ghost", true); }, "no parameter \"Ghost\""},
        {"float read of a bool", [&] { EXPECT_EQ(a.getFloat("Visible"), 0.0f); },
         "parameter \"Visible\" is of kind bool"},
        {"bool write to an int", [&] { a.setBool("Count", true); }, "parameter \"Count\" is of kind int"},
        {"trigger on a bool", [&] { a.setTrigger("Visible"); }, "parameter \"Visible\" is of kind bool"},
    };
    for (const Case& c : cases) {
        // Used twice in a row, so a message repeated for the same name would show up in the counts
        // below.
        c.use();
        c.use();
        EXPECT_TRUE(Log::contains(c.logged)) << c.name;
    }
    EXPECT_EQ(Log::count("\"Nope\""), 1u);
    // Two different misuses still give one message, so the name decides whether something was
    // already logged, not the kind of mistake.
    EXPECT_EQ(Log::count("\"Visible\""), 1u);
    // Writing to a missing parameter does not create it.
    EXPECT_FALSE(a.hasParameter("Ghost"));
    EXPECT_TRUE(a.getBool("Visible"));
    // The refused write left the value alone: setBool with true must not turn the 4 into a 1.
    EXPECT_EQ(a.getInteger("Count"), 4);
    EXPECT_TRUE(Log::contains("Animator on hero: "));
}

// ---- states and time ------------------------------------------------------------------------

TEST_F(AnimatorTest, DefaultStateIsCurrentFromTheStartAndReportsItsData) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 2.0f, true, "Calm"));
    a.addState(makeState("Run", 1.0f));
    // The first state added is the default, and its info can be read before any frame has run.
    AnimatorStateInfo info = a.getCurrentStateInfo(0);
    EXPECT_TRUE(info.isName("Idle"));
    EXPECT_TRUE(info.isTag("Calm"));
    // Name and tag are matched separately; the state's name does not count as its tag.
    EXPECT_FALSE(info.isTag("Idle"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    // One second of a two-second state is half a pass, hence the 0.5 below.
    seconds(1.0);
    EXPECT_NEAR(a.getCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, NormalisedTimeFollowsTheAnimatorsClockAndSpeeds) {
    struct Case {
        const char* name;
        AnimatorUpdateMode mode;
        float timeScale;
        float animatorSpeed;
        float stateSpeed;
        float expected;  // after one second of real time, state length 2
    };
    // The expected value is elapsed time times both speeds, divided by the length of 2. In the
    // last case that is 1 * 0.5 * 3 / 2 = 0.75. Time scale is a further factor in GameTime mode,
    // so 0.5 gives 0.25, while RealTime ignores it and reaches 0.5 even at scale 0.
    const Case cases[] = {
        {"game time", AnimatorUpdateMode::GameTime, 1.0f, 1.0f, 1.0f, 0.5f},
        {"slowed game", AnimatorUpdateMode::GameTime, 0.5f, 1.0f, 1.0f, 0.25f},
        {"paused game", AnimatorUpdateMode::GameTime, 0.0f, 1.0f, 1.0f, 0.0f},
        {"unscaled in a paused game", AnimatorUpdateMode::RealTime, 0.0f, 1.0f, 1.0f, 0.5f},
        {"animator and state speeds multiply", AnimatorUpdateMode::GameTime, 1.0f, 0.5f, 3.0f, 0.75f},
    };
    for (const Case& c : cases) {
        Animator& a = makeAnimator(c.name);
        AnimatorState s = makeState("Loop", 2.0f, true);
        s.speed = c.stateSpeed;
        a.addState(s);
        a.updateMode = c.mode;
        a.speed = c.animatorSpeed;
        engine.clock().setTimeScale(c.timeScale);
        seconds(1.0);
        EXPECT_NEAR(a.getCurrentStateInfo(0).normalizedTime, c.expected, 1e-3f) << c.name;
        // The clock belongs to the engine and is shared by the cases, so its scale is put back
        // before the next one. The destroy and the extra frame then remove this animator.
        engine.clock().setTimeScale(1.0f);
        engine.destroy(&a.gameObject());
        frames(1);
    }
}

TEST_F(AnimatorTest, StateThatDoesNotLoopPassesOneAndStaysThereOrBeyond) {
    Animator& once = makeAnimator("once");
    once.addState(makeState("Attack", 0.5f));
    Animator& looping = makeAnimator("looping");
    looping.addState(makeState("Walk", 0.5f, true));
    // The one-shot state lasts 0.5 s, so it is over by now. The checks accept a time held at 1 as
    // well as one that runs on to 1.5, but not one that falls back.
    seconds(0.75);
    const float onceTime = once.getCurrentStateInfo(0).normalizedTime;
    EXPECT_GE(onceTime, 1.0f);
    seconds(1.0);
    EXPECT_GE(once.getCurrentStateInfo(0).normalizedTime, onceTime);
    // Reaching the end does not leave the state; with no transition defined, it stays current.
    EXPECT_TRUE(once.getCurrentStateInfo(0).isName("Attack"));
    const float loops = looping.getCurrentStateInfo(0).normalizedTime;
    EXPECT_NEAR(loops, 3.5f, 1e-2f);  // 1.75 s of a 0.5 s loop: a half into the fourth play
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceFromTheGivenTimeAndIgnoresUnknownStates) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Attack", 2.0f, false, "Punch"));
    frames(3);
    // The start time is a fraction of the length, not seconds: 0.25 of a 2 s state begins half a
    // second in.
    a.play("Attack", 0, 0.25f);
    AnimatorStateInfo info = a.getCurrentStateInfo(0);
    EXPECT_TRUE(info.isName("Attack"));
    EXPECT_TRUE(info.isTag("Punch"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // One more second adds 1 / 2 to the starting 0.25, which makes 0.75.
    seconds(1.0);
    EXPECT_NEAR(a.getCurrentStateInfo(0).normalizedTime, 0.75f, 1e-3f);

    // Three requests through two methods name the same unknown state. Attack has to stay current,
    // and the log gets a single line.
    a.play("Far7");
    a.play("Far7");
    a.crossFade("Far7", 0.2f);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Attack"));
    EXPECT_EQ(Log::count("no state \"Far7\" in layer 0"), 1u);
}

TEST_F(AnimatorTest, ScenesCanPlayAStateByName) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Open", 1.0f));
    const Value arg = std::string("Open");
    // Goes through the class's table of methods by name instead of a direct C++ call. The state
    // name is the one argument handed over, and the switch is expected on layer 0.
    a.classInfo().find("play")->call(a, &arg);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Open"));
}

TEST_F(AnimatorTest, CrossFadeKeepsTheCurrentStateUntilTheFadeEndsThenSwitches) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Run", 2.0f, true));
    // Silenced before the first frame, so the traces compared below hold nothing but enters and
    // exits.
    traceOn(a, "Idle").noteUpdates = false;
    traceOn(a, "Run").noteUpdates = false;
    frames(1);
    EXPECT_FALSE(a.isInTransition(0));
    a.crossFade("Run", 0.5f);
    // The fade of 0.5 s takes 30 frames. Stopping at 29 looks at the last moment before the
    // switch.
    frames(29);
    EXPECT_TRUE(a.isInTransition(0));
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Idle"));
    EXPECT_TRUE(a.getNextStateInfo(0).isName("Run"));
    // Run is already playing as the next state, but its enter is not heard until the fade is over.
    EXPECT_EQ(trace.joined(), "Idle:enter");
    frames(1);
    EXPECT_FALSE(a.isInTransition(0));
    const AnimatorStateInfo info = a.getCurrentStateInfo(0);
    EXPECT_TRUE(info.isName("Run"));
    // Half a second of fade over a length of 2 s is 0.25. A state that started only at the switch
    // would be near 0 here.
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-3f);  // it played during the fade
    // Outside a fade there is no next state, which is reported as an info with an empty name.
    EXPECT_EQ(a.getNextStateInfo(0).name, "");
    EXPECT_EQ(trace.joined(), "Idle:enter Idle:exit Run:enter");
}

TEST_F(AnimatorTest, CrossFadeOfZeroOrToTheStateAlreadyFadedToDoesNotStartAnotherFade) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Run", 1.0f, true));
    a.addState(makeState("Jump", 1.0f));
    frames(1);
    // A fade of zero length behaves like play: the new state is current before any frame runs.
    a.crossFade("Jump", 0.0f);
    EXPECT_FALSE(a.isInTransition(0));
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Jump"));
    a.crossFade("Run", 0.5f);
    // 20 frames before the repeated request and 10 after it add up to the 30 of one fade. Had the
    // second request started over, Run would still be 20 frames away from being current.
    frames(20);
    a.crossFade("Run", 0.5f);  // asked again every frame by a caller: the fade runs on
    frames(10);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Run"));
}

// ---- state behaviours -----------------------------------------------------------------------

TEST_F(AnimatorTest, BehavioursHearEnterThenUpdateEachFrameThenExit) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Attack", 1.0f));
    TraceBehaviour& idle = traceOn(a, "Idle");
    TraceBehaviour& attack = traceOn(a, "Attack");
    frames(2);
    // The first frame delivers both the enter and the first update, so two frames give two
    // updates.
    EXPECT_EQ(trace.joined(), "Idle:enter Idle:update Idle:update");
    trace.clear();
    a.play("Attack");
    frames(2);
    // The old state's exit is heard before the new state's enter, and Idle gets no further update
    // once it has been left.
    EXPECT_EQ(trace.joined(), "Idle:exit Attack:enter Attack:update Attack:update");
    EXPECT_EQ(idle.updates, 2);
    EXPECT_EQ(attack.updates, 2);
    EXPECT_TRUE(attack.lastInfo.isName("Attack"));
    EXPECT_EQ(attack.lastLayer, 0);
}

TEST_F(AnimatorTest, EverySwitchBetweenTwoStepsIsHeardInOrder) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("A", 1.0f));
    a.addState(makeState("B", 1.0f));
    for (const char* s : {"Idle", "A", "B"}) traceOn(a, s).noteUpdates = false;
    frames(1);
    // All three calls fall between two frames, so B comes and goes without an update. Its enter
    // and exit must be reported nevertheless, in the order of the calls.
    a.play("A");
    a.play("B");
    a.play("A");  // playing the current state again starts it over
    frames(1);
    EXPECT_EQ(trace.joined(), "Idle:enter Idle:exit A:enter A:exit B:enter B:exit A:enter");
}

TEST_F(AnimatorTest, BehaviourOnAnotherLayerHearsItsLayerIndexAndStateInfo) {
    Animator& a = makeAnimator();
    // Layer 0 exists from the start, so the first layer added gets index 1.
    const int upper = a.addLayer("Upper");
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(a.getLayerIndex("Upper"), 1);
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Wave", 0.5f, true, "Gesture"), upper);
    TraceBehaviour& wave = traceOn(a, "Wave", upper);
    // A quarter second of a 0.5 s state is half a pass.
    seconds(0.25);
    EXPECT_EQ(wave.lastLayer, 1);
    EXPECT_TRUE(wave.lastInfo.isTag("Gesture"));
    EXPECT_NEAR(wave.lastInfo.normalizedTime, 0.5f, 1e-3f);
    // The second layer's state does not replace the one on layer 0; the two run side by side.
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Idle"));
}

TEST_F(AnimatorTest, BehavioursThatSwitchStatesFromTheirEnterCannotHangTheFrame) {
    Animator& a = makeAnimator();
    a.addState(makeState("Ping", 1.0f));
    a.addState(makeState("Pong", 1.0f));
    // Ping's enter plays Pong and Pong's enter plays Ping. Without a limit on switches, the first
    // frame would not return.
    a.addBehaviour<Redirect>("Ping")->to = "Pong";
    a.addBehaviour<Redirect>("Pong")->to = "Ping";
    frames(3);
    // The limit is met on a chain that could go on in each of the three frames, yet it is logged
    // once.
    EXPECT_EQ(Log::count("state behaviours keep switching states"), 1u);
    EXPECT_TRUE(a.getBehaviour<Redirect>() != nullptr);
    // The list gathers behaviours across states: one sits on Ping, the other on Pong.
    EXPECT_EQ(a.getBehaviours<Redirect>().size(), 2u);
}

TEST_F(AnimatorTest, BehaviourForAnUnknownStateIsRefused) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    // Null tells the caller that nothing was attached, and the log names the missing state and the
    // layer searched.
    EXPECT_EQ(a.addBehaviour<TraceBehaviour>("Nowhere"), nullptr);
    EXPECT_TRUE(Log::contains("no state \"Nowhere\" in layer 0"));
}

// ---- animation events -----------------------------------------------------------------------

TEST_F(AnimatorTest, AnimationEventsCallTheNamedMethodOnEveryComponentThatHasIt) {
    Animator& a = makeAnimator();
    Probe& first = probe(a.gameObject(), "first");
    Probe& second = probe(a.gameObject(), "second");
    AnimatorState walk = makeState("Walk", 1.0f, true);
    // Listed with the later event first, to show that the time decides the firing order and not
    // the place in the list.
    walk.events = {{0.75f, "takeInt", 3}, {0.25f, "tick", {}}};
    a.addState(walk);
    // One frame starts the state; clearing afterwards leaves the trace to the events under test.
    frames(1);
    trace.clear();
    // Playback is now just past 0.5, so the event at 0.25 has fired and the one at 0.75 has not.
    seconds(0.5);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(second.ticks, 1);
    // Both probes sit on the animator's object and are called in the order they were added.
    EXPECT_EQ(trace.joined(), "first:tick second:tick");
    trace.clear();
    seconds(1.0);  // to 1.5: the 0.75 call, then the next loop's 0.25 call
    EXPECT_EQ(trace.joined(), "first:int=3 second:int=3 first:tick second:tick");
}

TEST_F(AnimatorTest, AnimationEventFiresOncePerPassAtItsTime) {
    struct Case {
        const char* name;
        bool loop;
        float eventTime;
        double seconds;
        int expectedTicks;
    };
    // The length is 1 s, so seconds equal passes. Looping for 2.75 s crosses 0.5, 1.5 and 2.5,
    // which makes three calls; without a loop only the first is crossed. An event at 1.0 still
    // fires in a state that stops there, and one at 0.0 fires on entry.
    const Case cases[] = {
        {"looping, three passes", true, 0.5f, 2.75, 3},
        {"not looping, once", false, 0.5f, 2.75, 1},
        {"at the end of a state that stops", false, 1.0f, 1.5, 1},
        {"at the entry time", true, 0.0f, 0.1, 1},
        {"not reached yet", true, 0.9f, 0.5, 0},
    };
    for (const Case& c : cases) {
        Animator& a = makeAnimator(c.name);
        Probe& p = probe(a.gameObject(), c.name);
        AnimatorState s = makeState("S", 1.0f, c.loop);
        s.events = {{c.eventTime, "tick", {}}};
        a.addState(s);
        seconds(c.seconds);
        EXPECT_EQ(p.ticks, c.expectedTicks) << c.name;
        // Removed before the next case so that just one animator and its probe are running at a
        // time.
        engine.destroy(&a.gameObject());
        frames(1);
    }
}

TEST_F(AnimatorTest, AnimationEventWithoutAReceiverIsLoggedOnce) {
    Animator& a = makeAnimator();
    AnimatorState s = makeState("Idle", 0.5f, true);
    s.events = {{0.5f, "playRandomIdleAnimation", {}}};
    a.addState(s);
    // Two seconds cover four loops of 0.5 s, so the event comes round repeatedly while the message
    // is written once.
    seconds(2.0);
    EXPECT_EQ(Log::count("Animation event \"playRandomIdleAnimation\" on hero has no receiver"), 1u);
}

// ---- layers and parameter-driven transitions ------------------------------------------------

TEST_F(AnimatorTest, LayersRunOnTheirOwnAndAWrongLayerIndexIsLoggedOnce) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    // Together with layer 0 this makes nine layers, so 8 is the highest valid index and 9 the
    // first one past the end.
    for (int i = 1; i <= 8; ++i) a.addLayer("Layer" + std::to_string(i));
    a.addState(makeState("Lunge", 0.5f, false, "FastMove"), 8);
    a.play("Lunge", 8);
    seconds(0.25);
    EXPECT_TRUE(a.getCurrentStateInfo(8).isTag("FastMove"));
    EXPECT_NEAR(a.getCurrentStateInfo(0).normalizedTime, 0.25f, 1e-3f);
    EXPECT_EQ(a.getCurrentStateInfo(3).name, "");  // a layer without states

    // A wrong index gives an empty info and no transition instead of a failure. Both uses of 9
    // share one message; -1 gets its own.
    EXPECT_EQ(a.getCurrentStateInfo(9).name, "");
    EXPECT_FALSE(a.isInTransition(9));
    a.play("Idle", -1);
    EXPECT_EQ(Log::count("no layer 9"), 1u);
    EXPECT_EQ(Log::count("no layer -1"), 1u);
}

TEST_F(AnimatorTest, ParameterConditionsSwitchStatesAndConsumeTheirTriggers) {
    Animator& a = makeAnimator();
    a.addTrigger("Hit");
    a.addBool("Running");
    a.addInteger("Combo");
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Reaction", 0.5f));
    a.addState(makeState("Run", 1.0f, true));
    a.addState(makeState("Finisher", 1.0f));
    // The empty first name ties the transition to no particular source state; below it fires from
    // Idle.
    a.addTransition({"", "Reaction", {{"Hit", AnimatorConditionMode::If, 0}}, 0.0f, false, 1.0f});
    // Has no conditions and leaves on time alone: an exit time of 1.0 is one full pass, 0.5 s for
    // Reaction.
    a.addTransition({"Reaction", "Idle", {}, 0.0f, true, 1.0f});
    a.addTransition({"Idle", "Run", {{"Running", AnimatorConditionMode::If, 0}}, 0.25f, false, 1.0f});
    a.addTransition({"Run",
                     "Finisher",
                     {{"Combo", AnimatorConditionMode::Greater, 2}, {"Running", AnimatorConditionMode::If, 0}},
                     0.0f,
                     false,
                     1.0f});
    frames(1);

    a.setTrigger("Hit");
    frames(1);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Reaction"));
    // Taking the transition used up the trigger. Left set, it would meet the same condition again.
    EXPECT_FALSE(a.getBool("Hit"));
    // Reaction lasts 0.5 s; the extra 0.05 s is three frames of margin.
    seconds(0.55);  // its exit time passes
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Idle"));

    a.setBool("Running", true);
    frames(1);
    // This transition has a fade of 0.25 s, so one frame later it is still under way. The 0.3 s
    // that follow are enough to finish it.
    EXPECT_TRUE(a.isInTransition(0));
    seconds(0.3);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Run"));
    // Greater is strict: 2 is not greater than 2, so Run stays, and the 3 set further down moves
    // it on.
    a.setInteger("Combo", 2);
    frames(1);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Run"));
    a.setInteger("Combo", 3);
    frames(1);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Finisher"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndKeepsItsState) {
    Animator& a = makeAnimator();
    a.addState(makeState("Idle", 1.0f, true));
    a.addState(makeState("Walk", 1.0f, true));
    seconds(0.5);
    // Played before the animator is switched off, so Walk is current at time 0 and must stay
    // exactly there through the second that follows.
    a.play("Walk");
    a.setEnabled(false);
    seconds(1.0);
    EXPECT_TRUE(a.getCurrentStateInfo(0).isName("Walk"));
    EXPECT_FLOAT_EQ(a.getCurrentStateInfo(0).normalizedTime, 0.0f);
    a.setEnabled(true);
    seconds(0.5);
    // The second spent disabled is not caught up afterwards: the result is 0.5, not 1.5.
    EXPECT_NEAR(a.getCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

// ---- the clip player ------------------------------------------------------------------------

class AnimationTest : public EngineFixture {
protected:
    // The two clips differ where the tests need it: Chest-Idle loops, while Chest-Open ends by
    // itself after 0.5 s.
    Animation& makeChest() {
        Animation& anim = engine.createObject("chest").addComponent<Animation>();
        anim.addClip("Chest-Idle", 1.0f, true);
        anim.addClip("Chest-Open", 0.5f);
        anim.defaultClip = "Chest-Idle";
        return anim;
    }
};

TEST_F(AnimationTest, PlaysItsDefaultClipFromTheStartAndRecordsEveryRequest) {
    Animation& anim = makeChest();
    // The default clip starts by itself within this frame and is recorded as request 0. The two
    // calls below then bring the list to three.
    frames(1);
    EXPECT_EQ(anim.currentClip(), "Chest-Idle");
    EXPECT_TRUE(anim.isPlaying("Chest-Idle"));
    EXPECT_TRUE(anim.crossFade("Chest-Open", 0.2f));
    // The new clip is current as soon as its fade begins, unlike in Animator, where the old state
    // stays current until the fade ends.
    EXPECT_EQ(anim.currentClip(), "Chest-Open");
    EXPECT_TRUE(anim.play("Chest-Idle"));
    ASSERT_EQ(anim.requests().size(), 3u);
    EXPECT_EQ(anim.requests()[1].clip, "Chest-Open");
    EXPECT_TRUE(anim.requests()[1].crossFade);
    EXPECT_FLOAT_EQ(anim.requests()[1].fadeLength, 0.2f);
    EXPECT_FALSE(anim.requests()[2].crossFade);
}

TEST_F(AnimationTest, CrossFadeLetsTheOldClipFadeOutAndAClipThatDoesNotLoopEnds) {
    Animation& anim = makeChest();
    frames(1);
    anim.crossFade("Chest-Open", 0.2f);
    // Halfway through the 0.2 s fade, both clips count as playing. Six more frames complete its
    // twelve, and the old clip stops.
    frames(6);  // 0.1 s
    EXPECT_TRUE(anim.isPlaying("Chest-Open"));
    EXPECT_TRUE(anim.isPlaying("Chest-Idle"));
    frames(6);
    EXPECT_FALSE(anim.isPlaying("Chest-Idle"));
    // Chest-Open has now played for 0.2 + 0.4 = 0.6 s, past its length of 0.5 s.
    seconds(0.4);
    EXPECT_FALSE(anim.isPlaying("Chest-Open"));
    EXPECT_FALSE(anim.isPlaying());
    // The name outlives the playback: currentClip() still gives the last clip, so isPlaying() is
    // what tells whether anything runs.
    EXPECT_EQ(anim.currentClip(), "Chest-Open");
}

TEST_F(AnimationTest, UnknownClipIsLoggedOnceAndChangesNothing) {
    Animation& anim = makeChest();
    frames(1);
    // The false return reports the unknown clip to the caller. Chest-Idle remains current, and two
    // failed calls through different methods leave one log line.
    EXPECT_FALSE(anim.play("Chest-Close"));
    EXPECT_FALSE(anim.crossFade("Chest-Close", 0.3f));
    EXPECT_EQ(anim.currentClip(), "Chest-Idle");
    EXPECT_EQ(Log::count("no clip \"Chest-Close\""), 1u);
    const Value arg = std::string("Chest-Open");
    // Called by name through the method table with the clip as the one argument handed over, so no
    // fade length is given here.
    anim.classInfo().find("crossFade")->call(anim, &arg);
    EXPECT_EQ(anim.currentClip(), "Chest-Open");
}

}  // namespace
}  // namespace ot::test
