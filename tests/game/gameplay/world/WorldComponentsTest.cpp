/*
 * Checks three small scene components: one that plays random idle animations, one that scrolls a
 * texture offset and one that gathers renderers into a level-of-detail group. Each has a fixture
 * that builds one object with the component on it, and the tests then call it directly or let time
 * pass. Results are read back from the animator, the material, the group or the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/world/LODGroupSetup.h"
#include "game/gameplay/world/ScrollingUVs.h"
#include "game/gameplay/world/customerChild_I.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CustomerChildTest : public EngineFixture {
protected:
    CustomerChildTest() {
        animator.addState({"Idle", "", 1.0f, true, 1.0f, {}});
        // Eight idle states exist, 0 to 7, although the component is expected to use only the
        // first seven. The extra one is there so that a draw reaching it would show up as a played
        // state.
        for (int i = 0; i <= 7; ++i) animator.addState({"RandomIdle" + std::to_string(i), "", 1.0f, true, 1.0f, {}});
        animator.setDefaultState("Idle");
        frames(1);
    }
    std::string playing() const { return animator.getCurrentStateInfo(0).name; }

    // The order of these members matters: the object must exist before its components are added,
    // and the animator is in place before the component that uses it.
    GameObject& person = engine.createObject("Townsperson");
    Animator& animator = person.addComponent<Animator>();
    customerChild_I& idles = person.addComponent<customerChild_I>();
};

// An odd first draw takes no second one.
TEST_F(CustomerChildTest, AnEvenDrawPlaysTheIdleOfTheSecondDraw) {
    struct Case {
        int chance;
        int idle;  // -1: not drawn
        const char* plays;
    };
    // The rows build on each other, because an odd draw leaves the current state playing. After 0
    // and 6 start RandomIdle6, the odd 9 must still find it there.
    for (const Case c :
         {Case{1, -1, "Idle"}, Case{0, 6, "RandomIdle6"}, Case{9, -1, "RandomIdle6"}, Case{4, 0, "RandomIdle0"}}) {
        engine.random().scriptInt(c.chance);
        if (c.idle >= 0) engine.random().scriptInt(c.idle);
        idles.playRandomIdleAnimation();
        EXPECT_EQ(playing(), c.plays) << c.chance << " " << c.idle;
    }
}

TEST_F(CustomerChildTest, AboutHalfTheCallsPlayAnIdleAndNeverTheEighth) {
    std::map<std::string, int> seen;
    constexpr int kCalls = 2000;
    for (int i = 0; i < kCalls; ++i) {
        // Back to the default before each call, so a call that plays nothing is counted under Idle
        // and not under the previous random state.
        animator.play("Idle");
        idles.playRandomIdleAnimation();
        ++seen[playing()];
    }
    // Of 2000 calls, 1000 should stay on Idle, and 200 either way is accepted.
    EXPECT_NEAR(seen["Idle"], kCalls / 2, kCalls / 10);
    for (int i = 0; i < customerChild_I::kIdleStates; ++i) EXPECT_GT(seen["RandomIdle" + std::to_string(i)], 0) << i;
    // Uses count because indexing the map would insert the missing key.
    EXPECT_EQ(seen.count("RandomIdle7"), 0u);
}

TEST_F(CustomerChildTest, WithoutAnAnimatorOneLineAndNothingPlays) {
    GameObject& bare = engine.createObject("Bare");
    auto& lonely = bare.addComponent<customerChild_I>();
    frames(1);
    for (int i = 0; i < 5; ++i) {
        // An even draw means every one of the five calls wants to play something, yet the missing
        // animator may be logged only once.
        engine.random().scriptInt(0);
        lonely.playRandomIdleAnimation();
    }
    int lines = 0;
    for (const LogLine& line : Log::lines()) lines += line.text.find("no animator") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// No frame runs in this constructor, so a test can still change the component's settings before
// any scrolling happens.
class ScrollingUVsTest : public EngineFixture {
protected:
    ScrollingUVsTest() {
        surface.materials.emplace_back("Foam");
        scroll.theRenderer = &surface;
    }
    GameObject& river = engine.createObject("River");
    MeshRenderer& surface = river.addComponent<MeshRenderer>();
    ScrollingUVs& scroll = river.addComponent<ScrollingUVs>();
};

TEST_F(ScrollingUVsTest, TheOffsetRunsOnWhileTheRendererIsOffAndJumpsWhenItIsBack) {
    // The default rate moves u by 1 per second and leaves v alone. The tolerance allows for time
    // advancing in whole frames.
    seconds(1.0);
    EXPECT_NEAR(scroll.offset().u, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(scroll.offset().v, 0.0f);
    EXPECT_NEAR(surface.material(0)->textureOffset("_MainTex").u, 1.0f, 0.02f);

    // With the renderer off, the component's own offset runs from 1 to 3 while the material stays
    // at 1. One frame after it is back on, the material takes the full 3 instead of resuming from
    // 1.
    surface.setEnabled(false);
    seconds(2.0);
    EXPECT_NEAR(scroll.offset().u, 3.0f, 0.04f);
    EXPECT_NEAR(surface.material(0)->textureOffset("_MainTex").u, 1.0f, 0.02f);
    surface.setEnabled(true);
    frames(1);
    EXPECT_NEAR(surface.material(0)->textureOffset("_MainTex").u, 3.0f, 0.04f);
}

TEST_F(ScrollingUVsTest, TheChosenMaterialAndPropertyScrollAndNoRendererDoesNothing) {
    scroll.materialIndex = 1;
    scroll.textureName = "_DetailTex";
    scroll.uvAnimationRate = {0.0f, -0.5f};
    seconds(2.0);
    // Two seconds at -0.5 give -1 on v, and only in the chosen material.
    EXPECT_NEAR(surface.material(1)->textureOffset("_DetailTex").v, -1.0f, 0.02f);
    EXPECT_FLOAT_EQ(surface.material(0)->textureOffset("_MainTex").u, 0.0f);

    // Unlike a disabled renderer, a missing one stops the offset itself.
    scroll.theRenderer = nullptr;
    const TextureOffset before = scroll.offset();
    seconds(1.0);
    EXPECT_EQ(scroll.offset(), before);
}

class LODGroupSetupTest : public EngineFixture {
protected:
    GameObject& tower = engine.createObject("Tower");
    LODGroupSetup& setup = tower.addComponent<LODGroupSetup>();
};

TEST_F(LODGroupSetupTest, OneLevelHoldsTheRenderersOfTheObjectAndItsChildren) {
    auto& base = tower.addComponent<MeshRenderer>();
    GameObject& top = engine.createObject("Top", &tower);
    auto& roof = top.addComponent<MeshRenderer>();
    // An inactive child must still be collected, so the roof is expected in the group after the
    // base.
    top.setActive(false);
    setup.SetTheGroups();
    const LODGroup* group = tower.getComponent<LODGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->lodCount(), 1);
    EXPECT_FLOAT_EQ(group->lods()[0].screenRelativeTransitionHeight, 0.1f);
    EXPECT_EQ(group->renderers(), (std::vector<Renderer*>{&base, &roof}));
    EXPECT_EQ(group->boundsRecalculations(), 1);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(Log::contains("LOD Group configured successfully, including child Renderers."));

    // Again: the same group, the renderers found afresh.
    setup.culledPercentage = 25.0f;
    // The share of 25 percent becomes a height of 0.25. The renderer list must be rebuilt and not
    // extended, so it holds 2 entries and not 4.
    setup.SetupLODGroup();
    EXPECT_EQ(tower.getComponents<LODGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(group->lods()[0].screenRelativeTransitionHeight, 0.25f);
    EXPECT_EQ(setup.renderers.size(), 2u);
}

TEST_F(LODGroupSetupTest, WithoutRenderersAnErrorAndNoGroup) {
    setup.SetupLODGroup();
    EXPECT_EQ(tower.getComponent<LODGroup>(), nullptr);
    bool error = false;
    for (const LogLine& line : Log::lines()) {
        // Level and text must match on the same line, so an unrelated error does not satisfy the
        // check.
        error |= line.level == LogLevel::Error && line.text.find("no renderers found on Tower") != std::string::npos;
    }
    EXPECT_TRUE(error);
    EXPECT_FALSE(Log::contains("configured successfully"));
}

}  // namespace
}  // namespace ot::test
