#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class LifecycleTest : public EngineFixture {};

// Registers with a shared list at its creation step, like a scene listener.
struct Registry : Component {
    OT_CLASS(Registry, Component)
public:
    std::vector<std::string>* seen = nullptr;
};
void Registry::registerMethods(ClassInfo&) {}

TEST_F(LifecycleTest, RuntimeCreationRunsCreationAndEnableInsideTheCall) {
    Probe& p = probeObject("a");
    EXPECT_EQ(trace.joined(), "a:awake a:enable");
    EXPECT_FALSE(p.started());
    frames(1);
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:start");
    EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, InactiveObjectRunsCreationStepWhenFirstActivated) {
    GameObject& obj = engine.createObject("a");
    obj.setActive(false);
    probe(obj, "a");
    frames(2);
    EXPECT_EQ(trace.joined(), "");
    obj.setActive(true);
    EXPECT_EQ(trace.joined(), "a:awake a:enable");
    obj.setActive(false);
    obj.setActive(true);
    frames(1);
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:disable a:enable a:start");
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledNorStarted) {
    GameObject& obj = engine.createObject("a");
    obj.setActive(false);
    Probe& p = probe(obj, "a");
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
    a.recordFrames = b.recordFrames = true;
    trace.clear();
    frames(1);
    EXPECT_EQ(trace.joined(), "a:start b:start a:update b:update a:late b:late");
    trace.clear();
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
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(trace.joined(), "child:disable");
    parent.setActive(true);
    EXPECT_EQ(trace.joined(), "child:disable child:enable");
}

TEST_F(LifecycleTest, SceneObjectsAllRunCreationBeforeAnyFirstFrame) {
    engine.scenes().registerScene(0, "s", [this](Engine& e) {
        probe(e.createObject("listener"), "listener");
        probe(e.createObject("raiser"), "raiser");
        EXPECT_EQ(trace.joined(), "");  // fields are set before any step runs
    });
    engine.scenes().loadScene(0);
    frames(1);
    EXPECT_EQ(trace.joined(), "listener:awake listener:enable raiser:awake raiser:enable listener:start raiser:start");
}

TEST_F(LifecycleTest, InstantiateRunsTheTemplatesCreationStepsInsideTheCall) {
    const Template tpl = [this](Engine& e) -> GameObject& {
        GameObject& root = e.createObject("root");
        probe(root, "root");
        probe(e.createObject("leaf", &root), "leaf");
        EXPECT_EQ(trace.joined(), "");
        return root;
    };
    GameObject& made = engine.instantiate(tpl, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(trace.joined(), "root:awake root:enable leaf:awake leaf:enable");
    EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(made.transform().child(0)->position(), (Vector3{1, 2, 3}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndRemovesAtEndOfFrame) {
    Probe& p = probeObject("a");
    frames(1);
    trace.clear();
    GameObject* obj = &p.gameObject();
    Ref<GameObject> ref(obj);
    engine.destroy(obj);
    EXPECT_TRUE(obj->marked());
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.findActive("a"), nullptr);
    engine.destroy(obj);      // twice does nothing
    engine.destroy(static_cast<GameObject*>(nullptr));  // nothing does nothing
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
    engine.clock().setTimeScale(0.0f);
    seconds(3.0);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->marked());
    engine.clock().setTimeScale(1.0f);
    seconds(0.9);
    EXPECT_TRUE(ref);
    seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectMarkedBeforeItsFirstFrameNeverStarts) {
    Probe& p = probeObject("copy");
    engine.destroy(&p.gameObject());
    frames(2);
    EXPECT_EQ(trace.joined(), "copy:awake copy:enable copy:disable copy:destroy");
}

// Records at its destroy step whether the object it holds still exists.
struct Watcher : Component {
    OT_CLASS(Watcher, Component)
public:
    Ref<GameObject> other;
    bool* otherAliveAtDestroy = nullptr;

protected:
    void onDestroy() override { *otherAliveAtDestroy = static_cast<bool>(other); }
};
void Watcher::registerMethods(ClassInfo&) {}

TEST_F(LifecycleTest, TeardownRunsEveryDestroyStepBeforeFreeingAnything) {
    bool aSaw = false, bSaw = false;
    engine.scenes().registerScene(0, "s", [&](Engine& e) {
        auto& a = e.createObject("a").addComponent<Watcher>();
        auto& b = e.createObject("b").addComponent<Watcher>();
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
        e.dontDestroyOnLoad(manager);
        e.createObject("Button");
    });
    engine.scenes().registerScene(1, "world", [](Engine& e) { e.createObject("Player"); });
    engine.scenes().loadScene(0);
    frames(1);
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
    EXPECT_EQ(trace.joined(), "parent:disable child:disable parent:destroy child:destroy");
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent);
    engine.destroy(&child);
    frames(1);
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
    EXPECT_EQ(trace.joined(), "a:awake a:enable a:disable a:destroy");
}

TEST_F(LifecycleTest, QuitRunsQuitStepsThenDestroySteps) {
    probeObject("a");
    frames(1);
    trace.clear();
    engine.quit();
    EXPECT_EQ(trace.joined(), "a:quit a:disable a:destroy");
    frames(1);  // a quit engine no longer steps
    EXPECT_EQ(trace.joined(), "a:quit a:disable a:destroy");
}

TEST_F(LifecycleTest, RefReadsEmptyOnceTargetIsFreedAndCastsSafely) {
    Probe& p = probeObject("a");
    Ref<Component> asComponent(p);
    Ref<Probe> back = asComponent.as<Probe>();
    EXPECT_EQ(back.get(), &p);
    EXPECT_FALSE(asComponent.as<Registry>());
    engine.destroy(&p.gameObject());
    frames(1);
    EXPECT_FALSE(back);
    EXPECT_EQ(back.get(), nullptr);
}

}  // namespace
}  // namespace ot::test
