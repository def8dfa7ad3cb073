/*
 * Exercises a component that turns its object toward the main camera each frame, about the
 * vertical axis only. The fixture creates the sign with the component first; a test then adds a
 * camera, runs one frame and checks the rotation. The cases without a usable direction or camera
 * must leave the rotation as it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "game/gameplay/hud/LookAtCameraBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Moves its object in its per-frame step.
class CameraMover : public Component {
    OT_CLASS(CameraMover, Component)

public:
    Vector3 to;

protected:
    void update() override { transform().setPosition(to); }
};

class LookAtCameraBehaviourTest : public EngineFixture {
protected:
    Camera& makeCamera(const Vector3& at) {
        GameObject& obj = engine.createObject("MainCamera");
        obj.setTag(Camera::kMainCameraTag);
        obj.transform().setPosition(at);
        return obj.addComponent<Camera>();
    }

    // Member initialisers run before the test body, so the look-at is older than any camera or
    // mover a test adds.
    GameObject& sign = engine.createObject("HealthBar");
    LookAtCameraBehaviour& look = sign.addComponent<LookAtCameraBehaviour>();
};

TEST_F(LookAtCameraBehaviourTest, TurnsAboutTheVerticalOnlyToFaceTheCamera) {
    sign.transform().setPosition({1.0f, 2.0f, 3.0f});
    // The offset is (3, 8, 4). Without its height it is (3, 0, 4) with length 5, so forward
    // becomes (0.6, 0, 0.8).
    makeCamera({4.0f, 10.0f, 7.0f});  // above, to the right and in front
    frames(1);
    const Vector3 forward = sign.transform().forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
    EXPECT_TRUE(Vector3::approximately(sign.transform().up(), Vector3::up()));
}

// The offset (0, 12, 0) has no horizontal part, so there is no direction to turn to.
TEST_F(LookAtCameraBehaviourTest, CameraStraightAboveKeepsTheRotation) {
    sign.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    const Quaternion before = sign.transform().rotation();
    makeCamera({0.0f, 12.0f, 0.0f});
    frames(1);
    EXPECT_LT(Quaternion::angle(sign.transform().rotation(), before), 1e-3f);
}

TEST_F(LookAtCameraBehaviourTest, NoMainCameraChangesNothing) {
    sign.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    const Quaternion before = sign.transform().rotation();
    GameObject& other = engine.createObject("OtherCamera");
    other.transform().setPosition({5.0f, 0.0f, 0.0f});
    other.addComponent<Camera>();  // not tagged as the main camera
    frames(1);
    EXPECT_LT(Quaternion::angle(sign.transform().rotation(), before), 1e-3f);
}

// The turn has to come after every per-frame step. Taken during those steps, it would see the
// camera still at (0, 0, 5) and face along z instead of left.
TEST_F(LookAtCameraBehaviourTest, TurnFollowsWhereTheCameraWentThisFrame) {
    Camera& camera = makeCamera({0.0f, 0.0f, 5.0f});
    // Made after the look-at, so its per-frame step runs after the look-at's would.
    auto& mover = camera.gameObject().addComponent<CameraMover>();
    mover.to = {-5.0f, 0.0f, 0.0f};
    frames(1);
    EXPECT_TRUE(Vector3::approximately(sign.transform().forward(), Vector3::left()));
}

}  // namespace
}  // namespace ot::test
