/*
 * Checks how a game session picks its start scene and how it turns seconds into frames. The choice
 * is first tested as a plain function on lists of build indexes, then on a real session, where it
 * stays open until the first frame loads the scene. The later tests read the engine's frame
 * counter after stepping by time and by count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/GameSession.h"
#include "app/demo/BuiltinDemoScene.h"
#include "engine/SceneManager.h"
#include "tests/app/TempDataDir.h"

namespace ot::test {
namespace {

struct StartCase {
    std::vector<int> registered;
    std::optional<int> requested;
    std::optional<int> chosen;
};

// A case without a request prints as -1.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "requested " << c.requested.value_or(-1); }

class GameSessionStartScene : public ::testing::TestWithParam<StartCase> {};

TEST_P(GameSessionStartScene, IsTheOneAskedForElseTheLowestRegistered) {
    const StartCase& c = GetParam();
    EXPECT_EQ(GameSession::chooseStartScene(c.registered, c.requested), c.chosen);
}

// A request that isn't registered gives no scene at all: with 0 and 99 registered, asking for 1
// doesn't fall back to 0.
INSTANTIATE_TEST_SUITE_P(Choices, GameSessionStartScene,
                         ::testing::Values(StartCase{{0, 1, 99}, std::nullopt, 0},
                                           StartCase{{1, 2, 99}, std::nullopt, 1}, StartCase{{99}, std::nullopt, 99},
                                           StartCase{{}, std::nullopt, std::nullopt}, StartCase{{0, 1, 99}, 1, 1},
                                           StartCase{{0, 99}, 99, 99}, StartCase{{0, 99}, 1, std::nullopt}));

TEST(GameSessionTest, TheStartSceneLoadsAtTheFirstFrameAndCanBeChangedUntilThen) {
    // Declared before the session, so it is destroyed after it and the folder outlasts the game
    // that uses it.
    TempDataDir data;
    AppOptions options;
    options.dataDir = data.path();
    std::string error;
    auto session = GameSession::start(options, error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(session->engine().scenes().has(BuiltinDemoScene::kBuildIndex));
    EXPECT_EQ(session->engine().scenes().sceneName(BuiltinDemoScene::kBuildIndex), "built-in demo scene");
    EXPECT_FALSE(session->setStartScene(12345, error));
    EXPECT_EQ(error, "no scene with build index 12345");
    ASSERT_TRUE(session->setStartScene(BuiltinDemoScene::kBuildIndex, error));
    EXPECT_EQ(session->upcomingScene(), BuiltinDemoScene::kBuildIndex);
    // Choosing a scene doesn't load it: -1 means that no scene is active yet.
    EXPECT_EQ(session->engine().scenes().activeScene(), -1);
    session->frame();
    EXPECT_EQ(session->engine().scenes().activeScene(), BuiltinDemoScene::kBuildIndex);
    EXPECT_FALSE(session->upcomingScene());
    // After the first frame even the scene that is already running is refused.
    EXPECT_FALSE(session->setStartScene(BuiltinDemoScene::kBuildIndex, error));
}

TEST(GameSessionTest, AdvanceStepsWholeFramesOfTheConfiguredRate) {
    TempDataDir data;
    AppOptions options;
    options.dataDir = data.path();
    options.fps = 4;
    std::string error;
    auto session = GameSession::start(options, error);
    ASSERT_TRUE(session) << error;
    // 1.1 s at 4 frames per second is 4.4 frames, which is rounded up to 5.
    session->advance(1.1);
    EXPECT_EQ(session->engine().clock().frameCount(), 5u);
    session->frames(3);
    EXPECT_EQ(session->engine().clock().frameCount(), 8u);
    // No time means no frame; the rounding up must not turn 0 into 1.
    session->advance(0);
    EXPECT_EQ(session->engine().clock().frameCount(), 8u);
}

TEST(GameSessionTest, AWaitOfWholeSecondsIsThatManyFramesAtEveryRate) {
    // None of these rates has a frame length that binary floating point holds exactly, so careless
    // rounding up could add one frame to a whole second.
    for (const int fps : {30, 59, 61, 90, 120, 144}) {
        TempDataDir data;
        AppOptions options;
        options.dataDir = data.path();
        options.fps = fps;
        std::string error;
        auto session = GameSession::start(options, error);
        ASSERT_TRUE(session) << error;
        session->advance(1);
        EXPECT_EQ(session->engine().clock().frameCount(), static_cast<unsigned>(fps)) << fps << " fps";
        // Together with the first second this makes ten, so 590 frames at 59 per second; an error
        // carried over between the calls would show here.
        session->advance(9);
        EXPECT_EQ(session->engine().clock().frameCount(), 10u * static_cast<unsigned>(fps)) << fps << " fps";
    }
}

}  // namespace
}  // namespace ot::test
