/*
 * Runs the open world in an engine whose preferences live in a file, and checks the loading
 * screen, the settings buttons and what survives a restart or a reload. start() has to come before
 * the other helpers, since they all go through the engine it builds. Calling it a second time in
 * one test ends the first engine and opens another on the same file, which is how a later run of
 * the game is played.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Button.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/openworld/OpenWorldScene.h"

namespace ot::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One run of the game on a store file that outlives the engine, so a later run can start from it.
class OpenWorldSceneTest : public ::testing::Test {
protected:
    OpenWorldSceneTest() {
        Log::clear();
        // The process id and the test name keep the stores of tests that run at the same time
        // apart.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ =
            std::filesystem::temp_directory_path() / ("opentown-openworld-" + std::to_string(::getpid()) + "-" + name);
        // A folder left by an earlier process with the same id would hand its settings to this
        // run, so it is emptied first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~OpenWorldSceneTest() override {
        // The engine goes before its folder, so that nothing still uses the store file when it is
        // deleted.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    Engine& start() {
        // Without this reset the new engine would be built while the old one still had the same
        // file, because the assignment below destroys the old one only afterwards.
        engine_.reset();
        engine_ = std::make_unique<Engine>(EngineConfig{1, dir_ / "prefs.sqlite"});
        registerOpenWorldScene(*engine_);
        engine_->scenes().loadScene(kOpenWorldSceneIndex);
        return *engine_;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(kFrame);
    }
    // Adding one half rounds to the nearest frame, where the bare cast would drop a frame on a
    // quotient just under a whole number: 1.9 s gives 114 frames and 0.2 s gives 12.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    GameEvent& channel(const std::string& name) { return *engine_->assets().find<GameEvent>(name); }
    bool active(const std::string& name) { return engine_->findActive(name) != nullptr; }
    Button& buttonOn(const std::string& name) { return *engine_->findActive(name)->getComponent<Button>(); }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(OpenWorldSceneTest, LoadingScreenComesWithTheHubAndLiftsAfterStartUp) {
    start();
    frames(1);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(channel("showLoadingEvent").timesRaised(), 1);
    EXPECT_TRUE(active("LoadingScreen"));
    // With the first frame this makes 115 frames, just short of two seconds; the 12 that follow
    // make 127, just past it, so the moment of lifting is held between the two.
    seconds(1.9);
    EXPECT_TRUE(active("LoadingScreen"));
    seconds(0.2);
    EXPECT_FALSE(active("LoadingScreen"));
    EXPECT_EQ(channel("hideLoadingEvent").timesRaised(), 1);

    // A later show is not lifted by the start-up cover: whoever shows it hides it.
    channel("showLoadingEvent").Raise();
    seconds(3.0);
    EXPECT_TRUE(active("LoadingScreen"));
    EXPECT_EQ(channel("hideLoadingEvent").timesRaised(), 1);
}

TEST_F(OpenWorldSceneTest, SettingsButtonsDriveQualityAndSound) {
    Engine& engine = start();
    frames(1);
    EXPECT_EQ(engine.device().quality().qualityLevel(), 2);
    EXPECT_TRUE(engine.findActive("HighQualityButton")->getComponent<ShineEffect>()->shining());

    EXPECT_TRUE(buttonOn("LowQualityButton").click());
    EXPECT_EQ(engine.device().quality().qualityLevel(), 0);
    EXPECT_EQ(engine.prefs().getInt("Quality"), 0);
    EXPECT_TRUE(engine.findActive("LowQualityButton")->getComponent<ShineEffect>()->shining());
    EXPECT_FALSE(engine.findActive("HighQualityButton")->getComponent<ShineEffect>()->shining());

    EXPECT_TRUE(buttonOn("SoundOffButton").click());
    EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 0.0f);
    // The fallback of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), 0.0f);
    EXPECT_TRUE(buttonOn("MediumQualityButton").click());
    EXPECT_TRUE(buttonOn("SoundOnButton").click());
    EXPECT_EQ(engine.prefs().getInt("Quality"), 1);
    EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 1.0f);
}

TEST_F(OpenWorldSceneTest, ANewRunStartsFromTheSavedSettingsAndPose) {
    Engine& first = start();
    frames(1);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->Player->transform().position(), (Vector3{12.0f, 0.0f, -4.0f}));
    buttonOn("LowQualityButton").click();
    buttonOn("SoundOffButton").click();
    // The pose is set straight on the transform with no save call, so it can reach the second run
    // only if ending the first one writes it.
    GameController::instance->Player->transform().setPosition({30.0f, 0.0f, 7.25f});
    GameController::instance->Player->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
    first.quit();

    Engine& second = start();
    frames(1);
    ASSERT_TRUE(GameController::instance);
    const Transform& player = GameController::instance->Player->transform();
    EXPECT_EQ(player.position(), (Vector3{30.0f, 0.0f, 7.25f}));
    EXPECT_NEAR(player.eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(second.device().quality().qualityLevel(), 0);
    EXPECT_FLOAT_EQ(second.audio().globalVolume(), 0.0f);
}

TEST_F(OpenWorldSceneTest, SavingThePoseWritesTheStoreFileAtOnce) {
    Engine& engine = start();
    frames(1);
    // Start-up may have saved already, so the test compares the difference and not the total.
    const std::size_t savesBefore = engine.prefs().saveCount();
    GameController::instance->SavePlayerData();
    EXPECT_EQ(engine.prefs().saveCount(), savesBefore + 1);
    EXPECT_FALSE(engine.prefs().dirty());
}

TEST_F(OpenWorldSceneTest, AReloadPutsThePlayerWhereTheTornDownSceneLeftIt) {
    Engine& engine = start();
    frames(1);
    // This differs from the start pose of (12, 0, -4), so falling back to the default would fail
    // the check.
    GameController::instance->Player->transform().setPosition({-6.0f, 0.0f, 2.0f});
    engine.scenes().loadScene(kOpenWorldSceneIndex);
    frames(2);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->Player->transform().position(), (Vector3{-6.0f, 0.0f, 2.0f}));
    // The engine is the same, so the channel still counts the first load: one show from each hub.
    EXPECT_EQ(channel("showLoadingEvent").timesRaised(), 2);
    EXPECT_TRUE(active("LoadingScreen"));  // shown again by the new hub
}

}  // namespace
}  // namespace ot::test
