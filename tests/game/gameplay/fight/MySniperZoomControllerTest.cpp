/*
 * Checks that a zoom value is passed on as the scope camera's field of view within fixed limits,
 * and that without a usable camera the call leaves a log line and nothing else.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "game/gameplay/fight/MySniperZoomController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class MySniperZoomControllerTest : public EngineFixture {
protected:
    Camera& scope = engine.createObject("ScopeCamera").addComponent<Camera>();
    MySniperZoomController& zoom = engine.createObject("SniperZoom").addComponent<MySniperZoomController>();
};

TEST_F(MySniperZoomControllerTest, ZoomSetsTheScopesFieldOfViewInsideItsRange) {
    EXPECT_EQ(MySniperZoomController::instance.get(), &zoom);
    zoom.zoomCamera = &scope;
    struct Case {
        float zoom;
        float fieldOfView;
    };
    // 20 and 5 pass unchanged, while 0 is raised to 1 and 200 lowered to 179.
    for (const Case c : {Case{20.0f, 20.0f}, Case{5.0f, 5.0f}, Case{0.0f, 1.0f}, Case{200.0f, 179.0f}}) {
        zoom.setZoom(c.zoom);
        EXPECT_FLOAT_EQ(scope.fieldOfView(), c.fieldOfView) << c.zoom;
    }
}

TEST_F(MySniperZoomControllerTest, WithoutAScopeCameraItSaysSoAndDoesNothing) {
    zoom.setZoom(20.0f);
    EXPECT_TRUE(Log::contains("MySniperZoomController: no zoom camera"));
    zoom.zoomCamera = &scope;
    // zoomCamera was set and is not cleared by the test, so a camera destroyed later has to be
    // handled like one that was never assigned.
    engine.destroy(&scope.gameObject());
    frames(1);
    Log::clear();
    zoom.setZoom(20.0f);
    EXPECT_EQ(Log::count("no zoom camera"), 1u);
}

}  // namespace
}  // namespace ot::test
