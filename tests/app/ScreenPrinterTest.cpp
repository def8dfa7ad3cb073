/*
 * Checks the text picture of the screen in two ways: a complete demo session driven by scenario
 * commands, and a few hand-built objects printed directly. The session test compares the print
 * before the first frame, again after 0.1 s, and then searches a later print for single lines once
 * a toast, a focused field and a held button are in play. The widget test builds its objects in
 * the fixture's engine and compares the whole print, so an object that should be left out fails it
 * just as a missing one does. Line order and the two spaces of indent per level are part of what
 * is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScenarioInterpreter.h"
#include "app/ScreenPrinter.h"
#include "app/demo/BuiltinDemoScene.h"
#include "engine/Inspectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/TempDataDir.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {

// HUD values of its own, as game components add them.
class ScreenHud : public Component, public Inspectable {
    OT_CLASS(ScreenHud, Component)

public:
    // Each string becomes a line of its own behind the object's name: on an object called Hud the
    // first one prints as "Hud: cash 250".
    void describeScreen(std::vector<std::string>& lines) const override {
        lines.push_back("cash 250");
        lines.push_back("stamina 0.75");
    }
};

namespace {

TEST(ScreenPrinterTest, TheBuiltInSceneReadsAsAPlayerSeesIt) {
    TempDataDir data;
    AppOptions options;
    options.dataDir = data.path();
    options.startScene = BuiltinDemoScene::kBuildIndex;
    std::string error;
    auto session = GameSession::start(options, error);
    ASSERT_TRUE(session) << error;
    std::ostringstream out;
    ScenarioInterpreter interpreter(*session, out);
    // No frame has run yet, so the start scene is announced in the header but not loaded, and no
    // object lines follow.
    EXPECT_EQ(interpreter.screen(),
              "== scene none (starts in 99 \"built-in demo scene\") | frame 0 | time 0.00s | scale 1 ==\n");
    // Frames last 1/60 s, so 0.1 s makes the six frames that the next header reports.
    ASSERT_TRUE(interpreter.execute("wait 0.1").isOk());
    EXPECT_EQ(interpreter.screen(),
              "== scene 99 \"built-in demo scene\" | frame 6 | time 0.10s | scale 1 ==\n"
              "Board: points 0, charge 0\n"
              "Board: player at (0, 0, 0)\n"
              "Canvas\n"
              "  Title: \"Open Town built-in demo\"\n"
              "  Score: \"Points: 0\"\n"
              "  AddButton: [Add point] -> DemoBoard.addPoint\n"
              "  ResetButton: [Reset] -> DemoBoard.resetPoints (disabled)\n"
              "  SaveButton: [Save] -> DemoBoard.savePoints\n"
              "  ToastButton: [Show toast] -> DemoBoard.showToast\n"
              "  ChargeButton: <hold Hold to charge> down -> DemoBoard.startCharge; up -> DemoBoard.stopCharge\n"
              "  ChargeBar: image bar fill 0\n"
              "  Volume: slider 0.5 in [0, 1]\n"
              "  Music: toggle off\n"
              "  NameField: input \"\"\n"
              "  Greeting: \"Hello, stranger\"\n"
              "  InfoPanel\n"
              "    InfoText: \"Press back to close\"\n");
    // The order sets the numbers checked below. Toast and charge both start before the wait, so
    // 0.5 s later the toast has 2.5 s left and the bar stands at 0.5. The press is not released,
    // which keeps the charge growing through the wait.
    ASSERT_TRUE(interpreter.execute("tap DemoBoard.showToast").isOk());
    ASSERT_TRUE(interpreter.execute("call InputField.activateInputField").isOk());
    ASSERT_TRUE(interpreter.execute("press DemoBoard.startCharge").isOk());
    ASSERT_TRUE(interpreter.execute("wait 0.5").isOk());
    const std::string screen = interpreter.screen();
    // The line break closing a fragment makes its last value exact: "fill 0.5" cannot match the
    // start of "fill 0.55". The last fragment spans two lines, so Body must directly follow
    // Header.
    for (const char* line : {"toast \"Demo\" \"Points: 0\" (2.5s left)\n", "  NameField: input \"\" (focused)\n",
                             "  ChargeBar: image bar fill 0.5\n",
                             "ToastModalWindow: window ToastModalWindow \"Demo\" (shown, ignorable, closes "
                             "in 2.5 s)\n",
                             "    Header: \"Demo\"\n    Body: \"Points: 0\"\n"}) {
        EXPECT_NE(screen.find(line), std::string::npos) << line << "\nin\n" << screen;
    }
}

class ScreenPrinterWidgets : public EngineFixture {
protected:
    // The caption sits on a child object, yet the printer folds it into the button's own line, as
    // in "Buy: [Buy now]", and prints no Label line.
    GameObject& button(GameObject& parent, const std::string& name, const std::string& label) {
        GameObject& object = engine.createObject(name, &parent);
        object.addComponent<Button>();
        engine.createObject("Label", &object).addComponent<Text>().setText(label);
        return object;
    }
    std::string screen() { return ScreenPrinter().print(engine); }
};

TEST_F(ScreenPrinterWidgets, ShowsOnlyWhatCanBeSeenAndMarksWhatCannotBeTapped) {
    GameObject& window = engine.createObject("Window");
    // Target has nothing to show, so it gets no line of its own although the buttons name its
    // Probe.
    Probe& target = probe(engine.createObject("Target"), "target");
    GameObject& buy = button(window, "Buy", "Buy now");
    buy.getComponent<Button>()->onClick.wire(target, "tick");
    // A second handler on the same click joins the first after a comma; its argument 3 is not
    // printed.
    buy.getComponent<Button>()->onClick.wire(target, "takeInt", Value(3));
    GameObject& locked = engine.createObject("Locked", &window);
    // The group sits on the parent, and the button below it is what gets marked "(disabled)".
    locked.addComponent<CanvasGroup>().interactable = false;
    button(locked, "Sell", "Sell").getComponent<Button>()->onClick.wire(target, "tock");
    engine.createObject("Hidden", &window).addComponent<Text>().setText("hidden");
    // Two ways of being hidden are covered: here the whole object is inactive, while Off below
    // stays active with its text component switched off.
    engine.findActive("Hidden")->setActive(false);
    Text& off = engine.createObject("Off", &window).addComponent<Text>();
    off.setText("switched off");
    off.setEnabled(false);
    engine.createObject("FullBar", &window).addComponent<Image>();
    engine.createObject("Empty", &window);
    engine.createObject("Hud").addComponent<ScreenHud>();
    GameObject& gone = engine.createObject("Gone");
    engine.createObject("GoneText", &gone).addComponent<Text>().setText("gone");
    // No frame runs between this call and the print, so the destroyed object and its child have to
    // be gone from the picture at once.
    engine.destroy(&gone);

    EXPECT_EQ(screen(),
              "== scene none | frame 0 | time 0.00s | scale 1 ==\n"
              "Window\n"
              "  Buy: [Buy now] -> Probe.tick, Probe.takeInt\n"
              "  Locked\n"
              "    Sell: [Sell] -> Probe.tock (disabled)\n"
              "Hud: cash 250\n"
              "Hud: stamina 0.75\n");
}

}  // namespace
}  // namespace ot::test
