/*
 * Checks how the main camera is chosen, how world points map to screen pixels and back, and which
 * lens and screen settings are accepted. The projection tests use a 90 degree field of view so
 * that expected pixels can be worked out by hand. Screen positions start at the bottom left, with
 * z holding the distance in front of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CameraTest : public EngineFixture {
protected:
    Camera& camera(const std::string& name, bool main = true) {
        GameObject& o = engine.createObject(name);
        // Tagged before the camera is added; passing false for main gives a camera that the main
        // camera lookup must skip.
        if (main) o.setTag("MainCamera");
        return o.addComponent<Camera>();
    }
};

TEST_F(CameraTest, MainCameraIsTheNewestUsableOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(engine), nullptr);
    Camera& older = camera("older");
    EXPECT_EQ(Camera::main(engine), &older);
    Camera& newer = camera("newer");
    camera("untagged", false);
    EXPECT_EQ(Camera::main(engine), &newer);
    EXPECT_EQ(Camera::main(), &newer);

    newer.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &older);
    newer.setEnabled(true);
    newer.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(engine), &older);
    // The newer camera is still inactive at this point, so destroying the older one leaves no
    // usable candidate and the result is null.
    engine.destroy(&older.gameObject());
    EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST_F(CameraTest, WorldToScreenPointProjectsOntoThePixelsFromTheBottomLeft) {
    Camera& cam = camera("cam");
    cam.setFieldOfView(90.0f);  // focal length: half the screen height, 540 pixels
    cam.transform().setPosition({0, 1, -10});
    struct Case {
        const char* name;
        Vector3 world;
        Vector3 screen;
    };
    // Offset from the centre is 540 * sideways / depth. For {5, 1, 0} the depth is 10, so x is 960
    // + 540 * 5 / 10 = 1230. Behind the camera the depth is -10, which flips the offset: 960 -
    // 270.
    const Case cases[] = {
        {"straight ahead", {0, 1, 0}, {960, 540, 10}},
        {"to the right", {5, 1, 0}, {960 + 270, 540, 10}},
        {"above", {0, 11, 0}, {960, 540 + 540, 10}},
        {"below and left, nearer", {-1, 0, -8}, {960 - 270, 540 - 270, 2}},
        {"behind, mirrored", {5, 1, -20}, {960 - 270, 540, -10}},
    };
    for (const Case& c : cases) {
        const Vector3 s = cam.worldToScreenPoint(c.world);
        EXPECT_TRUE(Vector3::approximately(s, c.screen, 1e-2f)) << c.name << ": " << s.toString();
        const Vector3 v = cam.worldToNormalizedScreenPoint(c.world);
        EXPECT_NEAR(v.x, c.screen.x / 1920.0f, 1e-4f) << c.name;
        EXPECT_NEAR(v.y, c.screen.y / 1080.0f, 1e-4f) << c.name;
        // The way back to the world is checked only for points in front of the camera.
        if (c.screen.z > 0) {
            EXPECT_TRUE(Vector3::approximately(cam.screenPointToWorld(s), c.world, 1e-3f)) << c.name;
        }
    }
}

TEST_F(CameraTest, ProjectionFollowsTheCamerasTurnAndScreenSize) {
    Camera& cam = camera("cam");
    cam.setFieldOfView(90.0f);
    cam.transform().setRotation(Quaternion::euler(0, 90, 0));  // looking along +x
    cam.setScreenSize(800, 600);
    const Vector3 ahead = cam.worldToScreenPoint({10, 0, 0});
    EXPECT_TRUE(Vector3::approximately(ahead, {400, 300, 10}, 1e-2f)) << ahead.toString();
    const Vector3 toTheRight = cam.worldToScreenPoint({10, 0, -5});  // the camera's right is -z now
    // The focal length is now 300, half of the new height: 300 * 5 / 10 = 150 pixels right of the
    // centre at 400.
    EXPECT_NEAR(toTheRight.x, 400 + 150, 1e-2f);
    EXPECT_NEAR(cam.aspect(), 800.0f / 600.0f, 1e-6f);
}

TEST_F(CameraTest, PointInTheCamerasPlaneStaysFinite) {
    Camera& cam = camera("cam");
    // The point has depth 0, so a plain division by depth would give infinity.
    const Vector3 s = cam.worldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_EQ(s.z, 0.0f);
}

TEST_F(CameraTest, FieldOfViewAndScreenSizeRefuseBadValuesWithALogLine) {
    Camera& cam = camera("cam");
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 60.0f);
    EXPECT_EQ(cam.screenWidth(), 1920);
    EXPECT_EQ(cam.screenHeight(), 1080);
    struct Case {
        float asked;
        float kept;
    };
    // Order matters: NaN follows 500, so its expected 179 is also the value already held.
    for (const Case c : {Case{45.0f, 45.0f}, Case{0.0f, 1.0f}, Case{500.0f, 179.0f}, Case{NAN, 179.0f}}) {
        cam.setFieldOfView(c.asked);
        EXPECT_FLOAT_EQ(cam.fieldOfView(), c.kept) << c.asked;
    }
    // One line each for 0, 500 and NaN; 45 is in range and writes none.
    EXPECT_EQ(Log::count("kept inside 1 to 179 degrees"), 3u);
    cam.setScreenSize(0, 100);
    EXPECT_EQ(cam.screenWidth(), 1920);
    EXPECT_TRUE(Log::contains("screen size 0x100 refused"));
    // Calls the setter by name through the class information, with the argument passed as a Value.
    const Value fov = 70.0f;
    cam.classInfo().find("setFieldOfView")->call(cam, &fov);
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 70.0f);
}

}  // namespace
}  // namespace ot::test
