/*
 * Loads the open-world scene and checks three links between its parts: the main camera with the
 * player, the shake effect with the camera, and a ground dash with the on-screen controls. The
 * tests look up the scene's own objects by tag, through Camera::main or through a static instance,
 * after the scene has run for half a second. Only the dash test adds an object of its own, which
 * it links to the scene's UIManager.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/ability/GroundDash.h"
#include "platform/fx/CameraShake.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/input/VirtualInput.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/DashHudLink.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CameraRigBuilderTest : public EngineFixture {
protected:
    CameraRigBuilderTest() {
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(0.5);
    }

    FollowCamera& follow() { return *Camera::main(engine)->getComponent<FollowCamera>(); }
};

TEST_F(CameraRigBuilderTest, TheTownsMainCameraFollowsThePlayerThroughItsLens) {
    Camera* main = Camera::main(engine);
    ASSERT_NE(main, nullptr);
    GameObject* player = engine.findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(follow().target.get(), player);
    // Behind the player, whatever way it faces.
    const Vector3 toPlayer = player->transform().position() - main->transform().position();
    // A positive dot product means the way from camera to player points into the same half-space
    // as the player's forward direction, so the check needs no fixed angle or distance.
    EXPECT_GT(Vector3::dot(toPlayer, player->transform().forward()), 0.0f);

    ASSERT_FALSE(follow().virtualCamera().empty());
    EXPECT_EQ(follow().virtualCamera()->name(), "TPCVcam");
    follow().virtualCamera()->setFieldOfView(65.0f);
    frames(1);
    // The player's fight controller eases the lens too, so the camera is checked against the lens.
    EXPECT_FLOAT_EQ(main->fieldOfView(), follow().virtualCamera()->fieldOfView());
}

TEST_F(CameraRigBuilderTest, TheLittleShakeEffectShakesTheCamera) {
    CameraShake* shake = follow().shake.get();
    ASSERT_NE(shake, nullptr);
    MMAllFeedBacksManager::playFeedback("cameraShakeLittle");
    EXPECT_TRUE(shake->isShaking());
    // The two waits bracket the effect's length: it still runs at 0.1 s and is over by 0.3 s.
    seconds(0.1);
    EXPECT_TRUE(shake->isShaking());
    seconds(0.2);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(shake->shakeCount(), 1);

    // The other roles leave the camera still.
    MMAllFeedBacksManager::playFeedback("Dash");
    // The count is still 1 from the first effect, so neither role started a shake.
    MMAllFeedBacksManager::playFeedback("notificationSound");
    EXPECT_EQ(shake->shakeCount(), 1);
}

TEST_F(CameraRigBuilderTest, ADashHoldsTheHudsDashingFlag) {
    UIManager* controls = UIManager::instance.get();
    ASSERT_NE(controls, nullptr);
    GameObject& runner = engine.createObject("Runner");
    GroundDash& dash = runner.addComponent<GroundDash>();
    linkDashToHud(dash, *controls);
    VirtualInput::of(engine).tapButton(VirtualInput::kAirGroundDash);
    // The tap needs frames to travel from the input through the dash to the flag; half a second
    // later the dash is over and the flag is down.
    frames(2);
    EXPECT_TRUE(controls->airGroundDash);
    seconds(0.5);
    EXPECT_FALSE(controls->airGroundDash);
}

}  // namespace
}  // namespace ot::test
