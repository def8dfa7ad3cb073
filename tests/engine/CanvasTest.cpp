/*
 * Checks a canvas's render mode, its enabled state and the text it gives for describing the
 * screen. Changes are made first by direct calls and then through events wired to method names,
 * the way scenes do it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/WiredEvent.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using CanvasTest = EngineFixture;

// describeScreen appends to the list it is given, so each call starts from an empty one and
// returns only this canvas's lines.
std::vector<std::string> screenOf(const Canvas& canvas) {
    std::vector<std::string> lines;
    canvas.describeScreen(lines);
    return lines;
}

TEST_F(CanvasTest, StartsAsAnEnabledOverlayAndSwitchesModeBothWays) {
    Canvas& canvas = engine.createObject("Canvas").addComponent<Canvas>();
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(canvas.isActiveAndEnabled());
    EXPECT_EQ(screenOf(canvas), std::vector<std::string>{"canvas screen overlay"});

    canvas.setCameraMode(true);
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(screenOf(canvas), std::vector<std::string>{"canvas camera"});
    canvas.setCameraMode(false);
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceOverlay);
    canvas.setRenderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
}

// Scenes switch the canvas by name; a switched-off canvas keeps its mode for when it comes back.
TEST_F(CanvasTest, SceneWiringSwitchesModeAndEnabled) {
    GameObject& object = engine.createObject("Canvas");
    Canvas& canvas = object.addComponent<Canvas>();
    WiredEvent toCamera, off, on;
    // The argument is fixed when the call is wired, so switching off and on takes two events, each
    // with its own value.
    ASSERT_TRUE(toCamera.wire(canvas, "setCameraMode", true));
    ASSERT_TRUE(off.wire(canvas, "setEnabled", false));
    ASSERT_TRUE(on.wire(canvas, "setEnabled", true));

    toCamera.invoke();
    off.invoke();
    EXPECT_FALSE(canvas.enabled());
    EXPECT_FALSE(canvas.isActiveAndEnabled());
    // Only the component was switched off; its object stays active in the hierarchy.
    EXPECT_TRUE(object.activeInHierarchy());
    on.invoke();
    EXPECT_TRUE(canvas.isActiveAndEnabled());
    // The camera mode set before switching off is still there, not the overlay a new canvas starts
    // with.
    EXPECT_EQ(canvas.renderMode(), RenderMode::ScreenSpaceCamera);
}

}  // namespace
}  // namespace ot::test
