/*
 * Drives render components and the scene's render settings through a real engine and checks which
 * values they keep, what they log and when they start or stop. The fixture creates objects and
 * runs frames; destroyed objects, particle time and scene loads are checked after frames have run.
 * Where a bad number must be logged, the test looks at the kept value and the line count together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class RenderTest : public EngineFixture {
protected:
    MeshRenderer& meshOn(const std::string& name, GameObject* parent = nullptr) {
        return engine.createObject(name, parent).addComponent<MeshRenderer>();
    }
    std::vector<float> heights(const LODGroup& group) {
        std::vector<float> out;
        for (const LOD& lod : group.lods()) out.push_back(lod.screenRelativeTransitionHeight);
        return out;
    }
    // Builds the effect on an inactive object and activates it last, so that its enable step sees
    // the settings made here. Added to an active object, it would be enabled before playOnAwake is
    // set.
    ParticleSystem& effect(bool playOnAwake, bool loop = true) {
        GameObject& obj = engine.createObject("effect");
        obj.setActive(false);
        ParticleSystem& p = obj.addComponent<ParticleSystem>();
        p.playOnAwake = playOnAwake;
        p.loop = loop;
        p.duration = 2.0f;
        obj.setActive(true);
        return p;
    }
};

TEST_F(RenderTest, LodHeightsStayInsideZeroToOneAndFallFromLevelToLevel) {
    struct Case {
        std::vector<float> given;
        std::vector<float> kept;
        std::size_t warnings;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each height is brought into 0 to 1 and held at or below the level before it. In {0.3, 0.6,
    // 0.1} the 0.6 drops to 0.3 with one warning. In {nan, 0.2} the first becomes 0, which pulls
    // the second down to 0 as well, so there are two warnings.
    const Case cases[] = {
        {{0.6f, 0.3f, 0.1f}, {0.6f, 0.3f, 0.1f}, 0},
        {{0.1f}, {0.1f}, 0},
        {{1.5f, 0.2f}, {1.0f, 0.2f}, 1},
        {{0.5f, -0.1f}, {0.5f, 0.0f}, 1},
        {{0.3f, 0.6f, 0.1f}, {0.3f, 0.3f, 0.1f}, 1},
        {{nan, 0.2f}, {0.0f, 0.0f}, 2},
        {{}, {}, 0},
    };
    LODGroup& group = engine.createObject("house").addComponent<LODGroup>();
    for (const Case& c : cases) {
        // Cleared per case, since the size check counts every line in the log.
        Log::clear();
        std::vector<LOD> lods;
        for (float h : c.given) lods.push_back({h, {}});
        group.setLODs(lods);
        EXPECT_EQ(heights(group), c.kept) << testing::PrintToString(c.given);
        EXPECT_EQ(Log::size(), c.warnings) << testing::PrintToString(c.given);
    }
}

TEST_F(RenderTest, LodGroupHoldsRenderersByReferenceAndFindsThemInChildren) {
    GameObject& house = engine.createObject("house");
    MeshRenderer& roof = meshOn("roof", &house);
    MeshRenderer& walls = meshOn("walls", &house);
    LODGroup& group = house.addComponent<LODGroup>();
    std::vector<Ref<Renderer>> all;
    for (Renderer* r : house.getComponentsInChildren<Renderer>()) all.emplace_back(r);
    ASSERT_EQ(all.size(), 2u);
    group.setLODs({{0.1f, all}});
    EXPECT_EQ(group.renderers(), (std::vector<Renderer*>{&roof, &walls}));
    engine.destroy(&roof.gameObject());
    // A frame runs so that the destroy is carried out before the references are read.
    frames(1);
    EXPECT_EQ(group.renderers(), (std::vector<Renderer*>{&walls}));
    EXPECT_EQ(group.lods()[0].renderers.size(), 2u);  // the level keeps its slot, now empty
}

TEST_F(RenderTest, ForcedLodMustNameALevel) {
    LODGroup& group = engine.createObject("house").addComponent<LODGroup>();
    group.setLODs({{0.5f, {}}, {0.2f, {}}});
    EXPECT_EQ(group.forcedLOD(), LODGroup::kAutomatic);
    group.forceLOD(1);
    EXPECT_EQ(group.forcedLOD(), 1);
    // Levels count from 0, so with two levels 2 is out of range. The refused request also drops
    // the earlier choice of 1 instead of keeping it.
    group.forceLOD(2);
    EXPECT_EQ(group.forcedLOD(), LODGroup::kAutomatic);
    EXPECT_EQ(Log::count("LOD 2 on house does not exist"), 1u);
    group.forceLOD(1);
    group.setLODs({{0.5f, {}}});  // the forced level is gone
    EXPECT_EQ(group.forcedLOD(), LODGroup::kAutomatic);
    group.recalculateBounds();
    group.recalculateBounds();
    EXPECT_EQ(group.boundsRecalculations(), 2);
}

TEST_F(RenderTest, RendererOwnsItsMaterialsAndIsVisibleOnlyWhenEnabledAndActive) {
    MeshRenderer& a = meshOn("a");
    MeshRenderer& b = meshOn("b");
    EXPECT_EQ(a.materialName(), "Default");
    a.setMaterialName("Water");
    a.material(0)->setTextureOffset("_MainTex", {0.5f, 0.0f});
    EXPECT_EQ(a.material(0)->textureOffset("_MainTex"), (TextureOffset{0.5f, 0.0f}));
    // Both renderers start with the same material name, yet an offset set on one must not show on
    // the other.
    EXPECT_EQ(b.material(0)->textureOffset("_MainTex"), TextureOffset{});
    EXPECT_EQ(b.materialName(), "Default");
    // With one material only index 0 is valid; each miss returns null and logs a line, two in all.
    EXPECT_EQ(a.material(1), nullptr);
    EXPECT_EQ(a.material(-1), nullptr);
    EXPECT_EQ(Log::count("Renderer on a has no material"), 2u);
    a.materials.clear();
    EXPECT_EQ(a.materialName(), "");
    // Naming the material of a renderer that has none gives it one.
    a.setMaterialName("Road");
    EXPECT_EQ(a.materials.size(), 1u);

    EXPECT_TRUE(a.isVisible());
    a.setEnabled(false);
    EXPECT_FALSE(a.isVisible());
    a.setEnabled(true);
    // The component itself is enabled again here, so it is the inactive object that hides it.
    a.gameObject().setActive(false);
    EXPECT_FALSE(a.isVisible());
}

TEST_F(RenderTest, ParticleEffectPlaysAtItsEnableStepWhenAskedAndStopsWhenDisabled) {
    ParticleSystem& onAwake = effect(true);
    ParticleSystem& manual = effect(false);
    EXPECT_TRUE(onAwake.isPlaying());
    EXPECT_EQ(onAwake.playCount(), 1);
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_EQ(manual.playCount(), 0);
    // Deactivating ends playback, and activating again is a new enable step, so playOnAwake raises
    // the count from 1 to 2. The refused play in between adds nothing.
    onAwake.gameObject().setActive(false);
    EXPECT_FALSE(onAwake.isPlaying());
    onAwake.play();  // inactive: not played, not counted
    EXPECT_EQ(onAwake.playCount(), 1);
    EXPECT_TRUE(Log::contains("ParticleSystem on effect is inactive and does not play"));
    onAwake.gameObject().setActive(true);
    EXPECT_EQ(onAwake.playCount(), 2);
}

TEST_F(RenderTest, ParticleEffectRunsOnGameTime) {
    ParticleSystem& once = effect(false, false);
    ParticleSystem& looping = effect(false, true);
    once.play();
    looping.play();
    // Five real seconds at scale 0 add no game time, so the 2 second effect has its whole duration
    // left. It is still playing after 1.9 s and is over at 2.0 s.
    engine.clock().setTimeScale(0.0f);
    seconds(5);
    EXPECT_TRUE(once.isPlaying());
    engine.clock().setTimeScale(1.0f);
    seconds(1.9);
    EXPECT_TRUE(once.isPlaying());
    seconds(0.1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    once.play();  // from its beginning again
    seconds(1.9);
    EXPECT_TRUE(once.isPlaying());
    // Playing again while already playing still counts: one play above and two here make 3.
    looping.play();
    looping.play();
    EXPECT_EQ(looping.playCount(), 3);
    looping.clear();
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_EQ(looping.clearCount(), 1);
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
}

TEST_F(RenderTest, ParticleEmissionRateIsNeverNegative) {
    ParticleSystem& p = effect(false);
    p.setEmissionRate(25.0f);
    EXPECT_FLOAT_EQ(p.emissionRate(), 25.0f);
    p.setEmissionRate(-1.0f);
    EXPECT_FLOAT_EQ(p.emissionRate(), 0.0f);
    // Not-a-number also ends as 0 and logs its own line, so the count is 2.
    p.setEmissionRate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(p.emissionRate(), 0.0f);
    EXPECT_EQ(Log::count("Particle emission rate on effect must be 0 or more"), 2u);
}

TEST_F(RenderTest, MaterialFloatsReadZeroUntilSetAndIgnoreNotANumber) {
    Material sky("Skybox");
    EXPECT_FALSE(sky.hasFloat("_Exposure"));
    EXPECT_EQ(sky.getFloat("_Exposure"), 0.0f);
    sky.setFloat("_Exposure", 0.35f);
    // Unlike a light's intensity, a bad material value does not become 0: the earlier 0.35 stays.
    sky.setFloat("_Exposure", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(sky.getFloat("_Exposure"), 0.35f);
    EXPECT_EQ(Log::count("not a number"), 1u);
    EXPECT_EQ(sky.floats().size(), 1u);
    EXPECT_TRUE(sky.textureOffsets().empty());
}

TEST_F(RenderTest, LightIntensityIsNeverNegativeNorNotANumber) {
    Light& light = engine.createObject("Sun").addComponent<Light>();
    EXPECT_EQ(light.intensity(), 1.0f);
    struct Case {
        float given;
        float kept;
    };
    for (const Case c :
         {Case{1.4f, 1.4f}, Case{0.0f, 0.0f}, Case{-0.5f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        light.setIntensity(c.given);
        // An exact comparison also catches a kept not-a-number, which would equal nothing.
        EXPECT_EQ(light.intensity(), c.kept) << c.given;
    }
    std::vector<std::string> lines;
    light.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"light 0"});
}

TEST_F(RenderTest, ASceneLoadClearsTheSkyOfTheSceneBefore) {
    // The first scene sets a sky and the second does not touch it, so a null sky after the second
    // load comes from the load itself.
    engine.scenes().registerScene(0, "sky", [](Engine& e) { e.render().setSkybox(Material("Skybox")); });
    engine.scenes().registerScene(1, "plain", [](Engine& e) { e.createObject("Root"); });
    EXPECT_EQ(engine.render().skybox(), nullptr);
    engine.scenes().loadScene(0);
    frames(1);
    ASSERT_NE(engine.render().skybox(), nullptr);
    EXPECT_EQ(engine.render().skybox()->name, "Skybox");
    engine.scenes().loadScene(1);
    frames(1);
    EXPECT_EQ(engine.render().skybox(), nullptr);
}

}  // namespace
}  // namespace ot::test
