/*
 * Tests a camera rig that trails a target at an offset, takes its field of view from a lens on a
 * child object, and can be shaken for a short time. The fixture puts the follower, the shake and
 * the camera on one rig, and the tests compare where that rig ends up. Most of them run one frame
 * first, which places the rig straight at its spot; later moves of the same target are eased.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "platform/fx/CameraShake.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class FollowCameraTest : public EngineFixture {
protected:
    FollowCameraTest() {
        rig.setTag(Camera::kMainCameraTag);
        rig.addComponent<Camera>();
        follow.offset = {0.0f, 2.0f, -4.0f};
        // The look point is as high as the camera's offset, so the view is level and forward comes
        // out as plain +x.
        follow.lookHeight = 2.0f;
        follow.target = &player;
        player.transform().setPosition({10.0f, 0.0f, 0.0f});
        player.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    }

    Vector3 at() const { return rig.transform().position(); }

    // Members are built in this order before the constructor body runs, so rig must stand above
    // the components and the lens child that use it.
    GameObject& player = engine.createObject("Player");
    GameObject& rig = engine.createObject("MainCamera");
    FollowCamera& follow = rig.addComponent<FollowCamera>();
    CameraShake& shake = rig.addComponent<CameraShake>();
    GameObject& lensObject = engine.createObject("TPCVcam", &rig);
    VirtualCamera& lens = lensObject.addComponent<VirtualCamera>();
};

TEST_F(FollowCameraTest, SitsBehindTheTargetLookingAtItsHead) {
    frames(1);
    // Heading taken from the target (facing +x): behind it is -x.
    EXPECT_FLOAT_EQ(follow.heading(), 90.0f);
    // The offset's 4 units back, turned by the heading of 90, become -4 along x: 10 - 4 = 6, at
    // height 2.
    EXPECT_TRUE(Vector3::approximately(at(), {6.0f, 2.0f, 0.0f})) << at().toString();
    EXPECT_TRUE(Vector3::approximately(rig.transform().forward(), Vector3::right()))
        << rig.transform().forward().toString();
    EXPECT_EQ(Camera::main(engine), rig.getComponent<Camera>());
}

TEST_F(FollowCameraTest, EasesAfterAMovingTargetAndKeepsItsHeading) {
    frames(1);
    player.transform().setPosition({10.0f, 0.0f, 10.0f});
    player.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    frames(1);
    // After one frame the rig is on its way but not there, which tells easing from a jump.
    EXPECT_GT(at().z, 0.0f);
    EXPECT_LT(at().z, 10.0f);
    seconds(2.0);
    EXPECT_FLOAT_EQ(follow.heading(), 90.0f);
    // The target has turned to face +z, yet the rig still sits 4 units toward -x from it, because
    // the heading was kept.
    EXPECT_TRUE(Vector3::approximately(at(), {6.0f, 2.0f, 10.0f}, 1e-3f)) << at().toString();

    follow.orbit(-90.0f);
    follow.snapToTarget();
    // Orbiting by -90 takes the heading from 90 to 0, so 4 units back now lies along z: 10 - 4 =
    // 6. The snap skips the easing, so no frame is needed.
    EXPECT_TRUE(Vector3::approximately(at(), {10.0f, 2.0f, 6.0f}, 1e-3f)) << at().toString();
}

TEST_F(FollowCameraTest, ANewTargetIsSnappedToAndATaggedOneIsFound) {
    frames(1);
    GameObject& other = engine.createObject("Other");
    other.transform().setPosition({-20.0f, 0.0f, 0.0f});
    follow.setTarget(&other);
    frames(1);
    // The new target is not rotated, so the heading is taken afresh as 0 and the rig is in place
    // after a single frame.
    EXPECT_TRUE(Vector3::approximately(at(), {-20.0f, 2.0f, -4.0f})) << at().toString();

    // The tagged object takes over when the target is gone.
    follow.targetTag = "Player";
    player.setTag("Player");
    engine.destroy(&other);
    frames(2);
    EXPECT_EQ(follow.target.get(), &player);
    EXPECT_TRUE(Vector3::approximately(at(), {6.0f, 2.0f, 0.0f})) << at().toString();
}

TEST_F(FollowCameraTest, TheLensChildSetsTheMainCamerasFieldOfView) {
    EXPECT_EQ(follow.virtualCamera().get(), &lens);
    lens.setFieldOfView(65.0f);
    frames(1);
    EXPECT_FLOAT_EQ(rig.getComponent<Camera>()->fieldOfView(), 65.0f);

    engine.destroy(&lensObject);
    frames(1);
    // The follower's reference must read as empty once the lens object is destroyed, not go on
    // pointing at it.
    EXPECT_TRUE(follow.virtualCamera().empty());
}

TEST_F(FollowCameraTest, LensFieldOfViewStaysInsideTheCamerasRange) {
    struct Case {
        float set;
        float read;
        const char* logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases share one lens and run in order: 0 is raised to 1 and 500 lowered to 179. The last
    // case expects 179, which is also what the case before it left behind.
    for (const Case c : {Case{45.0f, 45.0f, nullptr}, Case{0.0f, 1.0f, "taken as 1.0"},
                         Case{500.0f, 179.0f, "taken as 179.0"}, Case{nan, 179.0f, "not a number"}}) {
        Log::clear();
        lens.setFieldOfView(c.set);
        EXPECT_FLOAT_EQ(lens.fieldOfView(), c.read) << c.set;
        if (c.logged) {
            EXPECT_TRUE(Log::contains(c.logged)) << c.set;
        } else {
            EXPECT_EQ(Log::size(), 0u);
        }
    }
}

TEST_F(FollowCameraTest, AShakeWobblesAboutThePlaceAndEnds) {
    frames(1);
    const Vector3 place = at();
    shake.duration = 0.3f;
    shake.shake();
    float widest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        widest = std::max(widest, Vector3::distance(at(), place));
        // The wobble stays in the camera's plane: it never pushes toward the target.
        EXPECT_NEAR(Vector3::dot(at() - place, rig.transform().forward()), 0.0f, 1e-3f);
    }
    EXPECT_GT(widest, 0.05f);
    // The wobble has two axes in the camera's plane, each up to the amplitude, so the farthest
    // point is the diagonal, amplitude times the square root of 2.
    EXPECT_LE(widest, shake.amplitude * std::sqrt(2.0f) + 1e-4f);
    // Twelve frames of a sixtieth are 0.2 seconds, still inside the 0.3; the next 0.2 passes the
    // end.
    EXPECT_TRUE(shake.isShaking());
    seconds(0.2);
    EXPECT_FALSE(shake.isShaking());
    EXPECT_TRUE(Vector3::approximately(at(), place)) << at().toString();
    EXPECT_EQ(shake.shakeCount(), 1);
}

TEST_F(FollowCameraTest, ShakeFreezesWithGameTimeAndRefusesABadLength) {
    frames(1);
    shake.shake();
    frames(2);
    const Vector3 held = at();
    engine.clock().setTimeScale(0.0f);
    seconds(1.0);
    EXPECT_TRUE(shake.isShaking());
    // With the time scale at 0 the shake neither ends nor moves: the rig holds the displaced spot
    // it had.
    EXPECT_TRUE(Vector3::approximately(at(), held));
    engine.clock().setTimeScale(1.0f);

    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        Log::clear();
        shake.shakeFor(bad);
        EXPECT_TRUE(Log::contains("a shake must last more than 0 seconds")) << bad;
    }
    // The one count is the shake started at the top; refused lengths add nothing.
    EXPECT_EQ(shake.shakeCount(), 1);
}

TEST_F(FollowCameraTest, ScreenNamesTargetLensAndShake) {
    frames(1);
    std::vector<std::string> lines;
    follow.describeScreen(lines);
    shake.shake();
    follow.describeScreen(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "camera following Player, field of view 45.0");
    EXPECT_EQ(lines[1], "camera following Player, field of view 45.0, shaking");
}

}  // namespace
}  // namespace ot::test
