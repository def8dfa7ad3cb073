/*
 * Drives an engine frame by frame and checks in what order components get their lifecycle steps.
 * Components write each step to a shared trace as "name:step", and a test compares the joined text
 * with the expected order, so a missing, extra or misplaced step shows up. Per-frame steps reach
 * the trace only where recordFrames is set; elsewhere the updates counter tells whether they ran.
 * Tests that care only about later steps clear the trace after setting up. The table-driven tests
 * near the end use a fresh engine and trace for each row and change the world from inside a
 * running step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

namespace ot::test {
namespace {

class LifecycleTest : public EngineFixture {};

// Registers with a shared list at its creation step, like a scene listener.
struct Registry : Component {
    OT_CLASS(Registry, Component)
public:
    std::vector<std::string>* seen = nullptr;
};

TEST_F(LifecycleTest, RuntimeCreationRunsCreationAndEnableInsideTheCall) {
    Probe& p = probeObject("a");
    EXPECT_EQ(trace.joined(), "a:awake a:enable");
    // Creating the object does not start it. The first-frame step is held back until a frame runs,
    // and that same frame then also gives the first per-frame step, so updates is 1 and not 0
    // after one frame.
    EXPECT_FALSE(p.started());
    frames(1);
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:start");
    EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, InactiveObjectRunsCreationStepWhenFirstActivated) {
    GameObject& obj = engine.createObject("a");
    // The object is switched off before the probe is added, because adding it to an active object
    // would run its creation step at once. The two frames that follow must leave the trace empty.
    obj.setActive(false);
    probe(obj, "a");
    frames(2);
    EXPECT_EQ(trace.joined(), "");
    obj.setActive(true);
    EXPECT_EQ(trace.joined(), "a:awake a:enable");
    // Switching off and on again before any frame repeats disable and enable but not the creation
    // step. The first-frame step has not run yet, so it still comes once, after the last enable.
    obj.setActive(false);
    obj.setActive(true);
    frames(1);
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:disable a:enable a:start");
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledNorStarted) {
    GameObject& obj = engine.createObject("a");
    obj.setActive(false);
    Probe& p = probe(obj, "a");
    // Two switches are at work here, the object's and the component's own. The creation step needs
    // only an active object, while enable, start and per-frame steps need both, which is why
    // activating the object leaves just "a:awake".
    p.setEnabled(false);
    obj.setActive(true);
    frames(2);
    EXPECT_EQ(trace.joined(), "a:awake");
    EXPECT_EQ(p.updates, 0);
    p.setEnabled(true);
    frames(1);
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:start");
    EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, FrameStepsRunInOrder) {
    Probe& a = probeObject("a");
    Probe& b = probeObject("b");
    // Without this flag the update and late steps would not appear in the trace, and the order
    // within the frame could not be compared.
    a.recordFrames = b.recordFrames = true;
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.joined(), "a:start b:start a:update b:update a:late b:late");
    trace.clear();
    // A call with zero delay does not run inside invoke. It waits for the next frame, where it
    // comes after all update steps and before the late ones. The start steps are gone from this
    // second trace because they run once per component.
    a.invoke("tick", 0.0f);
    frames(1);
    EXPECT_EQ(trace.joined(), "a:update b:update a:tick a:late b:late");
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheHierarchy) {
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent);
    probe(child, "child");
    trace.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch stays on while the parent is off. That remembered state is what lets
    // the child come back by itself when the parent is activated again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(trace.joined(), "child:disable");
    parent.setActive(true);
    EXPECT_EQ(trace.joined(), "child:disable child:enable");
}

TEST_F(LifecycleTest, ActiveInHierarchyNeedsItsOwnSwitchAndEveryParents) {
    struct Case {
        bool root, middle, leaf;
    };
    // Each row sets the three switches from root to leaf. With {false, true, true} the root is
    // off, so middle and leaf are inactive in the hierarchy although their own switches are on.
    // The objects are kept from row to row, so the changes between rows are tested as well.
    const Case cases[] = {{true, true, true},  {false, true, true},   {true, false, true},
                          {true, true, false}, {false, false, false}, {false, true, false}};
    GameObject& root = engine.createObject("root");
    GameObject& middle = engine.createObject("middle", &root);
    GameObject& leaf = engine.createObject("leaf", &middle);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.root << c.middle << c.leaf);
        root.setActive(c.root);
        middle.setActive(c.middle);
        leaf.setActive(c.leaf);
        EXPECT_EQ(root.activeInHierarchy(), c.root);
        EXPECT_EQ(middle.activeInHierarchy(), c.root && c.middle);
        EXPECT_EQ(leaf.activeInHierarchy(), c.root && c.middle && c.leaf);
        EXPECT_EQ(leaf.activeSelf(), c.leaf);
        // Lookup by name has to agree with the hierarchy and not with the object's own switch, so
        // a leaf that is on under an inactive root must not be found.
        EXPECT_EQ(engine.findActive("leaf") != nullptr, leaf.activeInHierarchy());
    }
}

TEST_F(LifecycleTest, ObjectsKeepNameTagAndComponentOrder) {
    GameObject& obj = engine.createObject("Player");
    obj.setTag("Player");
    Probe& first = probe(obj, "first");
    auto& second = obj.addComponent<Registry>();
    Probe& third = probe(obj, "third");
    ASSERT_EQ(obj.components().size(), 3u);
    EXPECT_EQ(obj.components()[0].get(), &first);
    EXPECT_EQ(obj.components()[1].get(), &second);
    EXPECT_EQ(obj.getComponent<Probe>(), &first);
    // The Registry added between the two probes is skipped, and the matches keep the order in
    // which they were added. The single lookup above returns the first of them for the same
    // reason.
    EXPECT_EQ(obj.getComponents<Probe>(), (std::vector<Probe*>{&first, &third}));
    EXPECT_EQ(engine.findWithTag("Player"), &obj);
    EXPECT_TRUE(obj.compareTag("Player"));
    obj.setActive(false);
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Registry>(), nullptr);  // finds skip inactive objects
}

TEST_F(LifecycleTest, SceneObjectsAllRunCreationBeforeAnyFirstFrame) {
    // The builder captures the fixture because probe and trace belong to it. Components made
    // inside a builder have their steps held until the builder returns.
    engine.scenes().registerScene(0, "s", [this](Engine& e) {
        probe(e.createObject("listener"), "listener");
        probe(e.createObject("raiser"), "raiser");
        EXPECT_EQ(trace.joined(), "");  // fields are set before any step runs
    });
    engine.scenes().loadScene(0);
    frames(1);
    // Awake and enable run as a pair for each object, in creation order, and only then does the
    // first start run. A listener can therefore subscribe in either creation step and miss nothing
    // that another object raises in its start step.
    EXPECT_EQ(trace.joined(), "listener:awake listener:enable raiser:awake raiser:enable listener:start raiser:start");
}

TEST_F(LifecycleTest, InstantiateRunsTheTemplatesCreationStepsInsideTheCall) {
    const Template tpl = [this](Engine& e) -> GameObject& {
        GameObject& root = e.createObject("root");
        probe(root, "root");
        probe(e.createObject("leaf", &root), "leaf");
        // The steps are still held while the template builds its tree, even though the probes are
        // added to active objects.
        EXPECT_EQ(trace.joined(), "");
        return root;
    };
    GameObject& made = engine.instantiate(tpl, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(trace.joined(), "root:awake root:enable leaf:awake leaf:enable");
    trace.clear();
    // A copy that its template leaves inactive runs its creation steps when first activated.
    GameObject& hidden = engine.instantiate([&](Engine& e) -> GameObject& {
        GameObject& obj = tpl(e);
        // Deactivating before returning matters, since instantiate runs the creation steps of
        // whatever is active as soon as the template hands the object back.
        obj.setActive(false);
        return obj;
    });
    EXPECT_EQ(trace.joined(), "");
    hidden.setActive(true);
    EXPECT_EQ(trace.joined(), "root:awake root:enable leaf:awake leaf:enable");
    EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 3}));
    // The leaf was never moved relative to the root, so placing the root at (1, 2, 3) gives the
    // leaf the same world position.
    EXPECT_EQ(made.transform().child(0)->position(), (Vector3{1, 2, 3}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndRemovesAtEndOfFrame) {
    Probe& p = probeObject("a");
    frames(1);
    trace.clear();
    GameObject* obj = &p.gameObject();
    Ref<GameObject> ref(obj);
    engine.destroy(obj);
    // Between the mark and the end of the frame the object still exists, so the raw pointer can be
    // read and the reference stays set. Lookups already leave the object out.
    EXPECT_TRUE(obj->marked());
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.findActive("a"), nullptr);
    engine.destroy(obj);                                // twice does nothing
    engine.destroy(static_cast<GameObject*>(nullptr));  // nothing does nothing
    // The probe is freed by the end of the next frame, so the count is copied out while it can
    // still be read.
    const int updatesBefore = p.updates;
    frames(1);
    EXPECT_EQ(updatesBefore, 1);
    EXPECT_EQ(trace.joined(), "a:disable a:destroy");
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsInGameTime) {
    Probe& p = probeObject("a");
    Ref<GameObject> ref(p.gameObject());
    engine.destroy(&p.gameObject(), 1.0f);
    // With the time scale at 0 the three seconds add nothing to the delay, so the object must not
    // even be marked.
    engine.clock().setTimeScale(0.0f);
    seconds(3.0);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->marked());
    engine.clock().setTimeScale(1.0f);
    // At normal scale, 0.9 s and then 1.1 s of game time bracket the 1 s delay. The margin on both
    // sides keeps the test from depending on the exact frame in which the delay runs out.
    seconds(0.9);
    EXPECT_TRUE(ref);
    seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectMarkedBeforeItsFirstFrameNeverStarts) {
    Probe& p = probeObject("copy");
    engine.destroy(&p.gameObject());
    frames(2);
    // The enable step did run, so it is matched by a disable step even though the component never
    // started.
    EXPECT_EQ(trace.joined(), "copy:awake copy:enable copy:disable copy:destroy");
}

// Records at its destroy step whether the object it holds still exists.
struct Watcher : Component {
    OT_CLASS(Watcher, Component)
public:
    Ref<GameObject> other;
    // Points at a bool outside the component, because the component itself is gone by the time the
    // test looks at the answer.
    bool* otherAliveAtDestroy = nullptr;

protected:
    // The reference reads empty once its target is freed, so this records whether freeing began
    // before the destroy step ran. The pointer must be set beforehand, as it is written without a
    // check.
    void onDestroy() override { *otherAliveAtDestroy = static_cast<bool>(other); }
};

TEST_F(LifecycleTest, TeardownRunsEveryDestroyStepBeforeFreeingAnything) {
    bool aSaw = false, bSaw = false;
    engine.scenes().registerScene(0, "s", [&](Engine& e) {
        auto& a = e.createObject("a").addComponent<Watcher>();
        auto& b = e.createObject("b").addComponent<Watcher>();
        // The two watchers hold each other, so the order of teardown cannot hide a mistake: if
        // each object were freed right after its own destroy step, the second watcher would find
        // its partner gone and record false.
        a.other = Ref<GameObject>(b.gameObject());
        b.other = Ref<GameObject>(a.gameObject());
        a.otherAliveAtDestroy = &aSaw;
        b.otherAliveAtDestroy = &bSaw;
    });
    engine.scenes().registerScene(1, "t", [](Engine&) {});
    engine.scenes().loadScene(0);
    frames(1);
    engine.scenes().loadScene(1);
    frames(1);
    EXPECT_TRUE(aSaw);
    EXPECT_TRUE(bSaw);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    engine.scenes().registerScene(0, "menu", [](Engine& e) {
        GameObject& manager = e.createObject("Manager");
        // The mark is set while the scene is still being built, so the manager belongs to no scene
        // load by the time its first frame comes.
        e.dontDestroyOnLoad(manager);
        e.createObject("Button");
    });
    engine.scenes().registerScene(1, "world", [](Engine& e) { e.createObject("Player"); });
    engine.scenes().loadScene(0);
    frames(1);
    // References are taken before the second load so that the test follows these very objects.
    // Looking "Manager" up by name afterwards could also find a newly made one.
    Ref<GameObject> manager(engine.findActive("Manager"));
    Ref<GameObject> button(engine.findActive("Button"));
    engine.scenes().loadScene(1);
    frames(1);
    EXPECT_TRUE(manager);
    EXPECT_TRUE(manager->persistent());
    EXPECT_FALSE(button);
    EXPECT_NE(engine.findActive("Player"), nullptr);
}

TEST_F(LifecycleTest, FindActiveReturnsNewestActiveUnmarked) {
    GameObject& first = engine.createObject("Toast");
    GameObject& second = engine.createObject("Toast");
    GameObject& hidden = engine.createObject("Toast");
    hidden.setActive(false);
    // The newest "Toast" is inactive and is passed over, so the second is returned. Marking that
    // one moves the answer to the first, with no frame run in between, which shows that the mark
    // alone is enough to hide an object.
    EXPECT_EQ(engine.findActive("Toast"), &second);
    engine.destroy(&second);
    EXPECT_EQ(engine.findActive("Toast"), &first);
    engine.destroy(&first);
    EXPECT_EQ(engine.findActive("Toast"), nullptr);
    EXPECT_EQ(engine.findActive("Nothing"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject& parent = engine.createObject("parent");
    probe(parent, "parent");
    probe(engine.createObject("child", &parent), "child");
    trace.clear();
    engine.destroy(&parent);
    frames(1);
    // The whole tree is disabled before any destroy step runs, parent before child in both passes.
    // Destroying the parent is enough, as the child is never named in a destroy call.
    EXPECT_EQ(trace.joined(), "parent:disable child:disable parent:destroy child:destroy");
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent);
    engine.destroy(&child);
    frames(1);
    // The parent stays alive, so its child list must drop the freed child and not keep an entry
    // for it.
    EXPECT_EQ(parent.transform().childCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& obj = engine.createObject("a");
    Probe& p = probe(obj, "a");
    Ref<Probe> ref(p);
    engine.destroy(&p);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(obj.getComponent<Probe>(), nullptr);
    // Only the component goes, and its object can still be queried. There is no "a:start" because
    // the component was marked before its first frame.
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:disable a:destroy");
}

TEST_F(LifecycleTest, QuitRunsQuitStepsThenDestroySteps) {
    probeObject("a");
    frames(1);
    trace.clear();
    // Asked for outside a frame, quitting tears everything down before the call returns, so the
    // trace is complete without another frame.
    engine.quit();
    EXPECT_EQ(trace.joined(), "a:quit a:disable a:destroy");
    frames(1);  // a quit engine no longer steps
    EXPECT_EQ(trace.joined(), "a:quit a:disable a:destroy");
}

TEST_F(LifecycleTest, QuitAskedDuringAFrameWaitsForTheFrameToEnd) {
    auto& a = engine.createObject("a").addComponent<Scripted>(&trace, "a");
    // Recording this object's frame steps makes the rest of the frame visible after the first
    // object has asked to quit.
    probe(engine.createObject("b"), "b").recordFrames = true;
    frames(1);
    // The hook is set after the first frame, so the request comes during an ordinary update step.
    a.atUpdate = [](Scripted& s) {
        s.engine().quit();
        EXPECT_TRUE(s.engine().quitting());
        s.note("asked to quit");  // still there: nothing is torn down inside the step
    };
    trace.clear();
    frames(2);
    // The second object still gets its update and late steps in the frame of the request. The
    // teardown then runs in passes over all objects: every quit step, then every disable, then
    // every destroy. The second of the two frames adds nothing.
    EXPECT_EQ(trace.joined(), "a:asked to quit b:update b:late a:quit b:quit a:disable b:disable a:destroy b:destroy");
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DereferencingARefWhoseTargetIsGoneThrowsInsteadOfTouchingFreedMemory) {
    Probe& p = probeObject("a");
    Ref<Probe> ref(p);
    Ref<GameObject> objectRef(p.gameObject());
    engine.destroy(&p.gameObject());
    frames(1);
    EXPECT_EQ(ref.get(), nullptr);
    // Both forms of access, arrow and star, check the target first and throw, while get() reports
    // the same state as a null pointer. Code that expects the target to be gone should test the
    // reference or use get().
    EXPECT_THROW(ref->tick(), MissingReference);
    EXPECT_THROW((void)(*objectRef).name(), MissingReference);
    try {
        (void)objectRef->name();
    } catch (const MissingReference& e) {
        EXPECT_STREQ(e.what(), "a reference to a GameObject that is gone was used");
    }
    // A reference that was never set behaves like one whose target has gone.
    EXPECT_THROW((void)Ref<Probe>()->ticks, MissingReference);
}

TEST_F(LifecycleTest, RefReadsEmptyOnceTargetIsFreedAndCastsSafely) {
    Probe& p = probeObject("a");
    Ref<Component> asComponent(p);
    // The cast checks the real type: it gives a Probe reference here and an empty one for Registry
    // below. The result follows the target by itself, so it also reads empty after the target is
    // freed.
    Ref<Probe> back = asComponent.as<Probe>();
    EXPECT_EQ(back.get(), &p);
    EXPECT_FALSE(asComponent.as<Registry>());
    engine.destroy(&p.gameObject());
    frames(1);
    EXPECT_FALSE(back);
    EXPECT_EQ(back.get(), nullptr);
}

// A scene of two objects, "first" then "second", with hooks set before any step runs.
using SceneHooks = std::function<void(Engine&, Scripted& first, Scripted& second)>;
// Registers the scene and asks for the load, so nothing is built until the caller steps the
// engine. The hooks are copied into the builder, which outlives this call, but the trace is held
// by reference and must stay alive as long as the engine's components can write to it.
void loadTwoObjectScene(Engine& engine, Trace& trace, SceneHooks hooks) {
    engine.scenes().registerScene(0, "s", [&trace, hooks](Engine& e) {
        auto& first = e.createObject("first").addComponent<Scripted>(&trace, "first");
        auto& second = e.createObject("second").addComponent<Scripted>(&trace, "second");
        first.recordFrames = second.recordFrames = true;
        // Runs last in the builder, when both components exist and no step has run yet, so even a
        // hook for the creation step is in place in time. Anything the hooks create comes after
        // "second" in creation order.
        hooks(e, first, second);
    });
    engine.scenes().loadScene(0);
}

// The trace without after-frame steps, which only repeat the per-frame order.
std::string withoutLateSteps(const Trace& trace) {
    Trace kept;
    for (const std::string& s : trace.steps) {
        if (!s.ends_with(":late")) kept.add(s);
    }
    return kept.joined();
}

// Runs `action` only in frame `n`.
Scripted::Action inFrame(std::uint64_t n, Scripted::Action action) {
    return [n, action](Scripted& s) {
        if (s.engine().clock().frameCount() == n) action(s);
    };
}

TEST_F(LifecycleTest, SceneCreationStepsThatMakeOrActivateObjectsStillFinishBeforeAnyFirstFrame) {
    struct Case {
        const char* name;
        // The trace and engine are parameters because the table is built before the loop creates
        // them for each row.
        std::function<void(Trace&, Engine&, Scripted& first, Scripted& second)> hooks;
        const char* expected;
    };
    const Case cases[] = {
        {"instantiates a template",
         [](Trace& t, Engine&, Scripted& first, Scripted&) {
             // The copy's creation steps run inside the instantiate call, so they fall between the
             // awake and the enable of "first". Its start step still comes last, since the copy
             // was made after both scene objects.
             first.atAwake = [&t](Scripted& s) {
                 s.engine().instantiate([&t](Engine& e) -> GameObject& {
                     GameObject& copy = e.createObject("copy");
                     copy.addComponent<Probe>(&t, "copy");
                     return copy;
                 });
             };
         },
         "first:awake copy:awake copy:enable first:enable second:awake second:enable"
         " first:start second:start copy:start"},
        {"activates a later object",
         [](Trace& t, Engine& e, Scripted& first, Scripted&) {
             GameObject& hidden = e.createObject("hidden");
             hidden.setActive(false);
             hidden.addComponent<Probe>(&t, "hidden");
             // Activating the object here runs its creation steps ahead of those of "second",
             // although it was created later. The start steps are not moved forward by this.
             first.atAwake = [&hidden](Scripted&) { hidden.setActive(true); };
         },
         "first:awake hidden:awake hidden:enable first:enable second:awake second:enable"
         " first:start second:start hidden:start"},
        {"creates an object",
         [](Trace& t, Engine&, Scripted&, Scripted& second) {
             second.atEnable = [&t](Scripted& s) { s.engine().createObject("made").addComponent<Probe>(&t, "made"); };
         },
         "first:awake first:enable second:awake second:enable made:awake made:enable"
         " first:start second:start made:start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine so that it is destroyed after it, because the components keep
        // a pointer to this trace.
        Trace t;
        Engine e;
        loadTwoObjectScene(e, t, [&](Engine& en, Scripted& first, Scripted& second) { c.hooks(t, en, first, second); });
        e.step(kFrame);
        // Only the beginning of the trace is compared. The same frame goes on with update steps,
        // which this test leaves open.
        EXPECT_EQ(withoutLateSteps(t).substr(0, std::string(c.expected).size()), c.expected);
    }
}

TEST_F(LifecycleTest, AnObjectMarkedBeforeItsFirstFrameGetsNoFirstFrameNorPerFrameStep) {
    struct Case {
        const char* name;
        SceneHooks hooks;
        const char* expected;
    };
    // Looks the object up by name when the hook runs, so the same action can serve several rows,
    // each with its own engine.
    const auto destroySecond = [](Scripted& s) { s.engine().destroy(s.engine().findActive("second")); };
    // The expected traces show how steps pair up. A destroy step comes only if the creation step
    // ran, and a disable step only if the enable step ran. An object destroyed in its awake
    // therefore leaves "second:awake" and "second:destroy", and one destroyed before its awake
    // leaves no trace at all.
    const Case cases[] = {
        {"a second copy destroying itself at its creation step",
         [](Engine&, Scripted&, Scripted& second) {
             second.atAwake = [](Scripted& s) { s.engine().destroy(&s.gameObject()); };
         },
         "first:awake first:enable second:awake first:start first:update second:destroy first:update"},
        {"destroyed at its enable step",
         [](Engine&, Scripted&, Scripted& second) {
             second.atEnable = [](Scripted& s) { s.engine().destroy(&s.gameObject()); };
         },
         "first:awake first:enable second:awake second:enable first:start first:update second:disable "
         "second:destroy first:update"},
        {"destroyed by an earlier object's creation step, before its own",
         [&](Engine&, Scripted& first, Scripted&) { first.atEnable = destroySecond; },
         "first:awake first:enable first:start first:update first:update"},
        {"destroyed by an earlier first-frame step",
         [&](Engine&, Scripted& first, Scripted&) { first.atStart = destroySecond; },
         "first:awake first:enable second:awake second:enable first:start first:update second:disable "
         "second:destroy first:update"},
        {"its component destroyed by an earlier first-frame step",
         [](Engine&, Scripted& first, Scripted& second) {
             // Destroys the component and leaves its object, unlike the rows above, but the steps
             // that follow are the same.
             first.atStart = [&second](Scripted& s) { s.engine().destroy(&second); };
         },
         "first:awake first:enable second:awake second:enable first:start first:update second:disable "
         "second:destroy first:update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        Engine e;
        loadTwoObjectScene(e, t, c.hooks);
        // The first step ends with the removal, and the second shows that only "first" goes on
        // being updated.
        e.step(kFrame);
        e.step(kFrame);
        EXPECT_EQ(withoutLateSteps(t), c.expected);
        // Counts components, not objects: in the last row the object "second" is still there,
        // without its component.
        EXPECT_EQ(e.findObjectsOfType<Scripted>().size(), 1u);
    }
}

TEST_F(LifecycleTest, PersistentObjectsKeepRunningAcrossALoad) {
    engine.scenes().registerScene(0, "s", [](Engine& e) { e.createObject("sceneObject"); });
    GameObject& keeper = engine.createObject("keeper");
    auto& k = keeper.addComponent<Scripted>(&trace, "keeper");
    engine.dontDestroyOnLoad(keeper);
    k.invokeRepeating("tick", 0.0f, 0.01f);
    frames(1);
    // The counters are compared as differences, because the frame above has already run an update
    // and may have run the repeating call.
    const int updatesBefore = k.updates;
    const int ticksBefore = k.ticks;
    // A single call, a routine and the repeating call are all pending when the load happens, so
    // losing any of them would show in the trace.
    k.invoke("tock", 0.0f);
    k.startRoutine(k.actNextFrame());
    trace.clear();
    engine.scenes().loadScene(0);
    frames(2);
    EXPECT_EQ(k.updates, updatesBefore + 2);
    EXPECT_EQ(k.ticks, ticksBefore + 2);
    // No disable, destroy or second creation: only its calls and its routine.
    EXPECT_EQ(trace.joined(), "keeper:tock keeper:tick keeper:resumed keeper:tick");
    EXPECT_NE(engine.findActive("sceneObject"), nullptr);
    EXPECT_EQ(engine.findActive("keeper"), &keeper);
}

TEST_F(LifecycleTest, TeardownRunsDestroyStepsOfObjectsDestroyedInsideDestroyStepsBeforeFreeingAny) {
    // The scene's "first" destroys a persistent manager from its destroy step; the manager still
    // sees the scene's "second", which is being torn down with it.
    GameObject& manager = engine.createObject("manager");
    auto& m = manager.addComponent<Scripted>(&trace, "manager");
    engine.dontDestroyOnLoad(manager);
    // The reference is filled in only when the scene is built, after the manager's hook has been
    // set. Both lambdas therefore share one reference through the shared pointer and do not hold
    // separate copies.
    auto secondSeen = std::make_shared<Ref<GameObject>>();
    bool managerSawSecond = false;
    m.atDestroy = [&, secondSeen](Scripted&) { managerSawSecond = static_cast<bool>(*secondSeen); };
    loadTwoObjectScene(engine, trace, [&, secondSeen](Engine&, Scripted& first, Scripted& second) {
        *secondSeen = Ref<GameObject>(second.gameObject());
        // The manager is persistent, so the scene load alone would have left it alive. It goes
        // only because of this call, made while the teardown is already running.
        first.atDestroy = [&manager](Scripted& s) {
            s.engine().destroy(&manager);
            s.engine().destroy(&s.gameObject());  // again, from its own destroy step: nothing
        };
    });
    frames(1);
    engine.scenes().registerScene(1, "empty", [](Engine&) {});
    engine.scenes().loadScene(1);
    // Clearing after the load request loses nothing, as the teardown happens in the next frame.
    // The manager, added during the teardown, gets its disable and destroy steps after those of
    // the whole scene, and freeing waits until these are done too.
    trace.clear();
    frames(1);
    EXPECT_EQ(withoutLateSteps(trace),
              "first:disable second:disable first:destroy second:destroy manager:disable manager:destroy");
    EXPECT_TRUE(managerSawSecond);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, StepsThatChangeTheWorldFromInsideOtherStepsStayConsistent) {
    struct Case {
        const char* name;
        std::function<void(Trace&, Scripted& a, Scripted& b)> arrange;
        const char* expected;  // two frames, after-frame steps left out
    };
    const Case cases[] = {
        {"a per-frame step destroys a later component: it gets no per-frame step",
         [](Trace&, Scripted& a, Scripted& b) {
             // Holds a reference and not a raw pointer, so the action would pass null if the
             // component were already gone. In frame 2 "b" is marked before its turn, loses its
             // update and is removed when the frame ends.
             a.atUpdate = inFrame(2, [target = Ref<Scripted>(b)](Scripted& s) { s.engine().destroy(target.get()); });
         },
         "a:start b:start a:update b:update a:update b:disable b:destroy"},
        {"a per-frame step adds a component: it starts next frame",
         [](Trace& t, Scripted& a, Scripted&) {
             // Added during the update steps, the component runs its creation steps at once but
             // has missed this frame's start pass. It starts at the head of frame 2, before any
             // update.
             a.atUpdate = inFrame(1, [&t](Scripted& s) { s.gameObject().addComponent<Probe>(&t, "added"); });
         },
         "a:start b:start a:update added:awake added:enable b:update added:start a:update b:update"},
        {"a first-frame step adds a component: it starts in the same pass",
         [](Trace& t, Scripted& a, Scripted&) {
             // Here the start pass is still under way, so the new component joins its end, after
             // "b".
             a.atStart = [&t](Scripted& s) { s.gameObject().addComponent<Probe>(&t, "added"); };
         },
         "a:start added:awake added:enable b:start added:start a:update b:update a:update b:update"},
        {"a destroy step destroys another object: it goes in the same frame",
         [](Trace&, Scripted& a, Scripted& b) {
             a.atUpdate = inFrame(2, [](Scripted& s) { s.engine().destroy(&s.gameObject()); });
             // Runs while finished objects are being removed at the end of the frame. The removal
             // goes on until nothing marked is left, so "b" does not last into another frame,
             // although it did get its update in this one.
             a.atDestroy = [&b](Scripted& s) { s.engine().destroy(&b.gameObject()); };
         },
         "a:start b:start a:update b:update a:update b:update a:disable a:destroy b:disable b:destroy"},
        {"an enable step deactivates its object: the later component waits for the next activation",
         [](Trace& t, Scripted& a, Scripted&) {
             a.atUpdate = inFrame(2, [&t](Scripted& s) {
                 GameObject& obj = s.engine().createObject("c");
                 obj.setActive(false);
                 auto& first = obj.addComponent<Scripted>(&t, "c1");
                 obj.addComponent<Probe>(&t, "c2");
                 // Switching off inside the first enable step ends the activation under way. "c1"
                 // is disabled again at once, and "c2" gets neither awake nor enable, since the
                 // object is no longer active when its turn would come.
                 first.atEnable = [](Scripted& self) { self.gameObject().setActive(false); };
                 obj.setActive(true);
             });
         },
         "a:start b:start a:update b:update a:update c1:awake c1:enable c1:disable b:update"},
        {"a disable step reactivates its object: the later component stays enabled",
         [](Trace& t, Scripted& a, Scripted&) {
             a.atUpdate = inFrame(2, [&t](Scripted& s) {
                 GameObject& obj = s.engine().createObject("c");
                 auto& first = obj.addComponent<Scripted>(&t, "c1");
                 obj.addComponent<Probe>(&t, "c2");
                 // Switching back on inside the first disable step overrides the deactivation.
                 // "c1" is enabled again, and "c2", which had not yet been disabled, gets neither
                 // a disable nor a second enable.
                 first.atDisable = [](Scripted& self) { self.gameObject().setActive(true); };
                 obj.setActive(false);
             });
         },
         "a:start b:start a:update b:update a:update c1:awake c1:enable c2:awake c2:enable c1:disable c1:enable "
         "b:update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        Engine e;
        auto& a = e.createObject("a").addComponent<Scripted>(&t, "a");
        auto& b = e.createObject("b").addComponent<Scripted>(&t, "b");
        a.recordFrames = b.recordFrames = true;
        // Drops the creation steps of the two objects, so each expected text begins with the first
        // frame.
        t.clear();
        c.arrange(t, a, b);
        e.step(kFrame);
        e.step(kFrame);
        EXPECT_EQ(withoutLateSteps(t), c.expected);
        // Runs after the comparison, so it only has to complete. For rows that made objects in
        // frame 2 it is also the frame in which those would start.
        e.step(kFrame);  // and the world runs on
    }
}

TEST_F(LifecycleTest, ChildrenAttachedToAMarkedObjectGoWithIt) {
    GameObject& parent = engine.createObject("parent");
    engine.destroy(&parent);
    GameObject& late = engine.createObject("late");
    probe(late, "late");
    // The marking of the parent has already happened, so nothing marks the child directly. It must
    // be picked up through the hierarchy when the parent is removed.
    late.transform().setParent(&parent.transform());
    Ref<GameObject> lateRef(late);
    frames(1);
    EXPECT_FALSE(lateRef);
    // It was not there when the parent was marked, so it runs this frame and goes at its end.
    EXPECT_EQ(trace.joined(), "late:awake late:enable late:start late:disable late:destroy");
    EXPECT_EQ(engine.objectCount(), 0u);
}

// Written without the fixture, whose own engine would also be alive and would keep current() from
// ever being null.
TEST(EngineCurrentTest, IsTheNewestLiveEngineWhateverOrderEnginesGoIn) {
    auto first = std::make_unique<Engine>();
    EXPECT_EQ(Engine::current(), first.get());
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Engine::current(), second.get());
    first.reset();  // the older one goes first, as when a session replaces its engine
    EXPECT_EQ(Engine::current(), second.get());
    second.reset();
    EXPECT_EQ(Engine::current(), nullptr);

    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    // The other order: when the newest engine goes first, the older one that is still alive
    // becomes current again.
    b.reset();
    EXPECT_EQ(Engine::current(), a.get());
}

}  // namespace
}  // namespace ot::test
