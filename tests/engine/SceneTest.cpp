/*
 * Checks how scenes are loaded by build index, together with the assets, templates and posted
 * callbacks that work alongside them. Asking for a scene only records the request; a later frame
 * drops the old scene's objects and runs the builder registered for that index. Tests therefore
 * run frames between asking and looking.
 */
#include <gtest/gtest.h>

#include "engine/Asset.h"
#include "engine/Assets.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class SceneTest : public EngineFixture {
protected:
    // The builders run at load time, so registering creates no objects yet; the name of the root
    // tells which scene is loaded.
    void SetUp() override {
        engine.scenes().registerScene(0, "menu", [](Engine& e) { e.createObject("MenuRoot"); });
        engine.scenes().registerScene(1, "world", [](Engine& e) { e.createObject("WorldRoot"); });
    }
};

TEST_F(SceneTest, LoadCompletesAtTheStartOfALaterFrame) {
    engine.scenes().loadScene(0);
    EXPECT_EQ(engine.findActive("MenuRoot"), nullptr);
    frames(1);
    EXPECT_NE(engine.findActive("MenuRoot"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene(), 0);
    // Requested during a frame: the old scene runs on until the next frame.
    engine.scenes().loadScene(1);
    EXPECT_NE(engine.findActive("MenuRoot"), nullptr);
    EXPECT_TRUE(engine.scenes().loading());
    frames(1);
    EXPECT_EQ(engine.findActive("MenuRoot"), nullptr);
    EXPECT_NE(engine.findActive("WorldRoot"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene(), 1);
    EXPECT_EQ(engine.findActive("WorldRoot")->sceneIndex(), 1);
}

TEST_F(SceneTest, SecondLoadWhileOneIsUnderWayIsDropped) {
    EXPECT_TRUE(engine.scenes().loadScene(0));
    EXPECT_FALSE(engine.scenes().loadScene(1));
    EXPECT_EQ(Log::count("Scene load 1 dropped: load of scene 0 already under way"), 1u);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene(), 0);
    EXPECT_EQ(engine.scenes().loadsCompleted(), 1);
    EXPECT_FALSE(engine.scenes().loading());
}

TEST_F(SceneTest, ALoadRequestedFromInsideAFrameWhileOneIsPendingIsDropped) {
    GameObject& caller = engine.createObject("caller");
    engine.dontDestroyOnLoad(caller);
    probe(caller, "caller");
    // Posted callbacks run inside the frame, unlike the direct calls in the tests above. Both
    // requests come too late for a load in that frame, so scene 1 is still pending after it and
    // loads in the next.
    engine.mainThread().post([this] { engine.scenes().loadScene(1); });
    engine.mainThread().post([this] { engine.scenes().loadScene(0); });
    frames(1);  // both asked during this frame: the first is under way, the second dropped
    EXPECT_EQ(engine.scenes().pendingScene(), 1);
    EXPECT_EQ(Log::count("Scene load 0 dropped"), 1u);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene(), 1);
    EXPECT_EQ(engine.scenes().loadsCompleted(), 1);
    EXPECT_NE(engine.findActive("WorldRoot"), nullptr);
    EXPECT_EQ(engine.findActive("MenuRoot"), nullptr);
}

TEST_F(SceneTest, UnknownBuildIndexIsRefused) {
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_TRUE(Log::contains("No scene with build index 7"));
    EXPECT_FALSE(engine.scenes().loading());
}

TEST_F(SceneTest, ReloadingTheActiveSceneBuildsItAgain) {
    engine.scenes().loadScene(1);
    frames(1);
    // The rebuilt root has the same name, so it takes this reference to tell that the first one is
    // gone.
    Ref<GameObject> first(engine.findActive("WorldRoot"));
    engine.scenes().loadScene(1);
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(engine.findActive("WorldRoot"), nullptr);
}

TEST_F(SceneTest, SharedAssetsOutliveScenes) {
    struct Channel : Asset {
        using Asset::Asset;
        int raised = 0;
    };
    Channel& c = engine.assets().getOrCreate<Channel>("showLoading");
    c.raised = 3;
    engine.scenes().loadScene(0);
    frames(1);
    // Same address and same count after the load: the asset was found, not made anew.
    EXPECT_EQ(&engine.assets().getOrCreate<Channel>("showLoading"), &c);
    EXPECT_EQ(engine.assets().find<Channel>("showLoading")->raised, 3);
    // A plain find returns null for an unknown name instead of creating the asset.
    EXPECT_EQ(engine.assets().find<Channel>("missing"), nullptr);
}

TEST_F(SceneTest, ResourcesLoadTemplatesByPathAndCountLoads) {
    engine.resources().registerTemplate("Windows/Toast",
                                        [](Engine& e) -> GameObject& { return e.createObject("Toast"); });
    const Template* tpl = engine.resources().load("Windows/Toast");
    ASSERT_NE(tpl, nullptr);
    engine.instantiate(*tpl);
    EXPECT_NE(engine.findActive("Toast"), nullptr);
    EXPECT_EQ(engine.resources().load("Windows/Missing"), nullptr);
    EXPECT_EQ(engine.resources().loadCount("Windows/Toast"), 1);
    // The count covers attempts, including the one that found nothing.
    EXPECT_EQ(engine.resources().loadCount("Windows/Missing"), 1);
}

TEST_F(SceneTest, MainThreadQueueRunsPostedCallbacksAtTheNextFrame) {
    int runs = 0;
    engine.mainThread().post([&] {
        ++runs;
        engine.mainThread().post([&] { ++runs; });  // posted while draining: next frame
    });
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace ot::test
