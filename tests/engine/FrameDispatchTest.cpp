#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

namespace ot::test {
namespace {

class FrameDispatchTest : public EngineFixture {};

// Component classes that have different sets of frame steps, each writing the steps it runs.
struct Noted : Component {
    OT_CLASS(Noted, Component)
public:
    Trace* trace = nullptr;
    void note(const char* step) {
        if (trace) trace->add(classInfo().name() + ":" + step);
    }

protected:
    void onEnable() override { note("enable"); }
};

struct Updating : Noted {
    OT_CLASS(Updating, Noted)
protected:
    void update() override { note("update"); }
};

struct Late : Noted {
    OT_CLASS(Late, Noted)
protected:
    void start() override { note("start"); }
    void lateUpdate() override { note("late"); }
};

struct PrivateUpdate : Noted {
    OT_CLASS(PrivateUpdate, Noted)
private:
    void update() override { note("update"); }
};

// Shares its base's registry entry, and still has a per-frame step of its own.
struct UpdatingWithoutEntry : Noted {
protected:
    void update() override { note("update"); }
};

// Inherits its base's per-frame step.
struct InheritsUpdate : Updating {};

struct Listening : Noted {
    OT_CLASS(Listening, Noted)
public:
    void onTriggerEnter(Collider&) override { note("trigger"); }
};

// Writes each step time it is handed.
struct Stepping : Noted {
    OT_CLASS(Stepping, Noted)
public:
    std::vector<float> stepTimes;

protected:
    void fixedUpdate(float stepSeconds) override {
        note("fixed");
        stepTimes.push_back(stepSeconds);
    }
};

std::uint8_t bits(std::initializer_list<ComponentStep> steps) {
    std::uint8_t out = 0;
    for (ComponentStep s : steps) out |= static_cast<std::uint8_t>(s);
    return out;
}

TEST_F(FrameDispatchTest, EachClassIsVisitedAtTheStepsItHasAndOnlyThere) {
    using S = ComponentStep;
    static_assert(componentStepsOf<Noted>() == 0);
    EXPECT_EQ(componentStepsOf<Updating>(), bits({S::Update}));
    EXPECT_EQ(componentStepsOf<Late>(), bits({S::Start, S::LateUpdate}));
    EXPECT_EQ(componentStepsOf<UpdatingWithoutEntry>(), bits({S::Update}));
    EXPECT_EQ(componentStepsOf<InheritsUpdate>(), bits({S::Update}));
    EXPECT_EQ(componentStepsOf<Listening>(), bits({S::Physics}));
    EXPECT_EQ(componentStepsOf<Stepping>(), bits({S::FixedUpdate}));
    // A private override: visited at its step at least (at every step where it cannot be named).
    EXPECT_TRUE(componentStepsOf<PrivateUpdate>() & bits({S::Update}));

    GameObject& obj = engine.createObject("o");
    obj.addComponent<SphereCollider>().isTrigger = true;
    obj.addComponent<Updating>().trace = &trace;
    obj.addComponent<Noted>().trace = &trace;
    obj.addComponent<Late>().trace = &trace;
    obj.addComponent<PrivateUpdate>().trace = &trace;
    obj.addComponent<UpdatingWithoutEntry>().trace = &trace;
    obj.addComponent<InheritsUpdate>().trace = &trace;
    obj.addComponent<Listening>().trace = &trace;
    engine.createObject("other").addComponent<SphereCollider>();
    frames(2);
    // Creation order within each step, whatever the class (enable steps ran before each had its trace).
    EXPECT_EQ(trace.joined(),
              "Late:start"
              " Listening:trigger"
              " Updating:update PrivateUpdate:update Noted:update Updating:update"
              " Late:late"
              " Updating:update PrivateUpdate:update Noted:update Updating:update"
              " Late:late");
    for (const auto& c : obj.components()) EXPECT_TRUE(c->started()) << c->classInfo().name();
}

// The step at each physics step gets the frame's game time, comes after the first-frame steps and before
// the contacts, and is skipped like them: before the first frame, while switched off, and in a frame whose
// game time stands still.
TEST_F(FrameDispatchTest, PhysicsStepRunsWithTheFramesGameTimeOnlyWhileGameTimeMoves) {
    GameObject& obj = engine.createObject("o");
    obj.addComponent<SphereCollider>().isTrigger = true;
    Stepping& stepping = obj.addComponent<Stepping>();
    stepping.trace = &trace;
    Listening& listening = obj.addComponent<Listening>();
    listening.trace = &trace;
    obj.addComponent<Late>().trace = &trace;
    engine.createObject("other").addComponent<SphereCollider>();
    frames(1);
    EXPECT_EQ(trace.joined(), "Late:start Stepping:fixed Listening:trigger Late:late");

    stepping.stepTimes.clear();
    engine.clock().setTimeScale(0.5f);
    frames(1, 0.1);
    engine.clock().setTimeScale(0.0f);
    frames(2, 0.1);
    engine.clock().setTimeScale(1.0f);
    frames(1, 0.1);
    ASSERT_EQ(stepping.stepTimes.size(), 2u);
    EXPECT_NEAR(stepping.stepTimes[0], 0.05f, 1e-6f);
    EXPECT_NEAR(stepping.stepTimes[1], 0.1f, 1e-6f);

    stepping.stepTimes.clear();
    stepping.setEnabled(false);
    frames(1);
    obj.setActive(false);
    stepping.setEnabled(true);
    frames(1);
    EXPECT_TRUE(stepping.stepTimes.empty());
    obj.setActive(true);
    frames(1);
    EXPECT_EQ(stepping.stepTimes.size(), 1u);

    // One made during a frame waits for its first frame, and one destroyed is visited no more.
    GameObject& late = engine.createObject("late");
    Stepping& fresh = late.addComponent<Stepping>();
    EXPECT_FALSE(fresh.started());
    frames(1);
    EXPECT_EQ(fresh.stepTimes.size(), 1u);
    engine.destroy(&obj);
    frames(2);
    EXPECT_EQ(fresh.stepTimes.size(), 3u);
}

// Components waiting for their first frame are visited in creation order: one made or enabled during
// the pass comes in it when it is later in that order, else in the next frame's pass.
TEST_F(FrameDispatchTest, FirstFrameStepsKeepCreationOrderWhenThePassChangesWhatWaits) {
    GameObject& obj = engine.createObject("o");
    Scripted& early = obj.addComponent<Scripted>(&trace, "early");
    Scripted& middle = obj.addComponent<Scripted>(&trace, "middle");
    Scripted& late = obj.addComponent<Scripted>(&trace, "late");
    Scripted& off = obj.addComponent<Scripted>(&trace, "off");
    off.setEnabled(false);
    late.setEnabled(false);
    middle.atStart = [&](Scripted&) {
        late.setEnabled(true);  // later in order: starts in this pass
        off.setEnabled(true);   // later too
        early.setEnabled(false);
    };
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.joined(), "early:start middle:start late:enable off:enable early:disable late:start off:start");

    // An earlier component enabled during the pass, and never started: it waits for the next frame.
    GameObject& second = engine.createObject("second");
    Scripted& first = second.addComponent<Scripted>(&trace, "first");
    first.setEnabled(false);
    Scripted& starter = second.addComponent<Scripted>(&trace, "starter");
    starter.atStart = [&](Scripted&) { first.setEnabled(true); };
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.joined(), "starter:start first:enable");
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.joined(), "first:start");

    // Disabled while it waited: it starts once enabled, however many frames later.
    Scripted& later = engine.createObject("later").addComponent<Scripted>(&trace, "later");
    later.setEnabled(false);
    frames(3);
    EXPECT_FALSE(later.started());
    trace.clear();
    later.setEnabled(true);
    frames(1);
    EXPECT_EQ(trace.joined(), "later:enable later:start");
}

// The kept active-in-hierarchy of every object agrees with a walk up its parents after each of many
// switches and moves, in any order.
TEST_F(FrameDispatchTest, ActiveInHierarchyStaysTheWalkOfEveryParentThroughSwitchesAndMoves) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(&engine.createObject("o" + std::to_string(i)));
    const auto walked = [](const GameObject& o) {
        for (const Transform* t = &o.transform(); t; t = t->parent()) {
            if (!t->gameObject().activeSelf()) return false;
        }
        return true;
    };
    std::mt19937 rng(7);
    for (int op = 0; op < 2000; ++op) {
        GameObject& o = *objects[rng() % objects.size()];
        switch (rng() % 3) {
            case 0:
                o.setActive(!o.activeSelf());
                break;
            case 1: {
                GameObject& parent = *objects[rng() % objects.size()];
                o.transform().setParent(&parent.transform(), rng() % 2 == 0);  // refused under its own child
                break;
            }
            default:
                o.transform().setParent(nullptr);
                break;
        }
        for (const GameObject* each : objects) {
            ASSERT_EQ(each->activeInHierarchy(), walked(*each)) << each->name() << " after operation " << op;
        }
    }
}

}  // namespace
}  // namespace ot::test
