/*
 * Builds the HUD alone as a small scene and checks that its labels, messages, effects and buttons
 * are wired to the controllers behind them. Tests change a source, such as the preference store or
 * a controller, step some frames and read the labels; for the controls they press a button and
 * read the virtual input. No player exists unless a test creates one, which the dash test uses to
 * cover both cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/input/VirtualInput.h"
#include "scenes/openworld/HudBuilder.h"

namespace ot::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Serves only to register the HUD and load it again by the same number within this fixture.
constexpr int kHudScene = 7;

class HudBuilderTest : public ::testing::Test {
protected:
    HudBuilderTest() {
        Log::clear();
        engine.scenes().registerScene(kHudScene, "Hud", buildHud);
        engine.scenes().loadScene(kHudScene);
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    std::string textOn(const std::string& name) const {
        GameObject* o = engine.findActive(name);
        Text* t = o ? o->getComponent<Text>() : nullptr;
        // The name goes into the fallback so that a failed comparison tells which label was
        // missing.
        return t ? t->text() : "<no text " + name + ">";
    }

    Engine engine;
};

TEST_F(HudBuilderTest, CashLabelFollowsTheStore) {
    frames(1);
    EXPECT_EQ(textOn("CashText"), "0 $");
    engine.prefs().setInt("Cash", 250);
    // The label needs a frame to pick up a value written to the store.
    frames(1);
    EXPECT_EQ(textOn("CashText"), "250 $");
}

TEST_F(HudBuilderTest, FeedFillsTheChatLogAndTheBannerLineClearsAfterSixSeconds) {
    ASSERT_TRUE(PassengerMsgsController::instance);
    PassengerMsgsController::instance->showDriverMsg("Bike delivered");
    frames(1);
    EXPECT_EQ(textOn("Message"), "Bike delivered");
    EXPECT_EQ(textOn("BannerText"), "Bike delivered");
    EXPECT_TRUE(engine.findActive("NewMessageIcon"));
    // With the single frame before it, this stops just under six seconds, so the line must still
    // be there. The next half second goes past the limit, and only the banner may lose the text.
    seconds(5.9);
    EXPECT_EQ(textOn("BannerText"), "Bike delivered");
    seconds(0.5);
    EXPECT_EQ(textOn("BannerText"), "");
    EXPECT_EQ(textOn("Message"), "Bike delivered");
}

TEST_F(HudBuilderTest, MessageArrivingWhileTheBannerLeavesStaysOnIt) {
    PassengerMsgsController::instance->showDriverMsg("one");
    // At 6.1 s the first message is already on its way out. The second arrives then, and the end
    // of the first one's exit must not blank it.
    seconds(6.1);
    PassengerMsgsController::instance->showDriverMsg("two");
    seconds(1.0);
    EXPECT_EQ(textOn("BannerText"), "two");
}

TEST_F(HudBuilderTest, EveryEffectRoleHasAPlayer) {
    ASSERT_TRUE(MMAllFeedBacksManager::instance);
    for (const char* role : {"SuperKick", "SuperPunch", "Dash", "sloMoEffect", "healthUp", "cameraShakeLittle",
                             "pointsClassUp", "notificationSound"}) {
        EXPECT_NE(MMAllFeedBacksManager::instance->feedbackFor(role), nullptr) << role;
    }
    // Playing by role name has to reach the matching member, which its play count proves.
    MMAllFeedBacksManager::playFeedback("notificationSound");
    EXPECT_EQ(MMAllFeedBacksManager::instance->notificationSound->playCount(), 1);
}

TEST_F(HudBuilderTest, ControlsReachTheirStateAndTheVirtualButtons) {
    ASSERT_TRUE(UIManager::instance);
    UIManager& controls = *UIManager::instance;
    EXPECT_TRUE(controls.MoveJoysickObj);
    // The button must be shown first, or the search among active objects would not find it.
    controls.showHideEnterVehicleButton(true);
    ASSERT_TRUE(engine.findActive("EnterVehicleButton"));
    engine.findActive("EnterVehicleButton")->getComponent<Button>()->click();
    frames(1);
    EXPECT_TRUE(VirtualInput::of(engine).getButtonDown("EnterVehicle"));
}

TEST_F(HudBuilderTest, DashButtonDashesThroughThePlayersFightController) {
    EventTrigger& dash = *engine.findActive("DashButton")->getComponent<EventTrigger>();
    // Without a player the press leaves the virtual button up and writes a log line instead.
    dash.press();
    dash.release();
    frames(1);
    EXPECT_FALSE(VirtualInput::of(engine).getButtonDown("AirGroundDash")) << "no player yet";
    EXPECT_TRUE(Log::contains("FightButtonsRelay: no fight controller"));

    // The player appears after the HUD was built, so the relay has to find the fight controller
    // later than at scene load.
    MyTargetController& fight = engine.createObject("Player").addComponent<MyTargetController>();
    frames(1);
    dash.press();
    // Read before any frame runs: the press itself sets the action.
    EXPECT_EQ(fight.currentAction, MyTargetController::kDashAction);
    frames(1);
    EXPECT_TRUE(VirtualInput::of(engine).getButtonDown("AirGroundDash"));
    // The trigger is never released after this second press, yet the virtual button must be up
    // again one frame after it went down.
    frames(1);
    EXPECT_FALSE(VirtualInput::of(engine).getButton("AirGroundDash")) << "a tap, held or not";
}

}  // namespace
}  // namespace ot::test
