/*
 * Drives modal windows through a live engine: creating, chaining, showing, dismissing, pressing
 * buttons, loading templates and reporting a status line. Most cases use the fixture's engine with
 * its registered templates, while the cache cases build an engine of their own to control which
 * templates exist. Closing only marks a window; its objects go away in a following engine step.
 * The tests therefore hold a Ref, step a frame and then expect the Ref to be false, since a raw
 * pointer cannot tell that its window has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/modal/InfoSpriteModalWindow.h"
#include "game/modal/SimpleModalWindow.h"
#include "game/modal/ToastModalWindow.h"
#include "tests/scenes/modal/ModalWindowFixture.h"

namespace ot::test {
namespace {

using ::testing::ElementsAre;

class ModalWindowTest : public ModalWindowFixture {};

// A window put into the scene by hand rather than made by Create: it can be made ignorable the
// way a scene would set it, but it has no Instance.
struct HandPlacedWindow : SimpleModalWindow {
    using ModalWindow::SetIgnorable;
};

// The root stays inactive until the background, close button, header and button row are assigned,
// so activation at the end meets a wired window. bodyText is left unassigned, so callers should
// keep to the header.
HandPlacedWindow& placeByHand(Engine& engine) {
    GameObject& root = engine.createObject("HandPlaced");
    root.setActive(false);
    HandPlacedWindow& window = root.addComponent<HandPlacedWindow>();
    GameObject& background = engine.createObject("Background", &root);
    window.backgroundButton = background.addComponent<Button>();
    GameObject& close = engine.createObject("Close", &root);
    window.closeButton = close.addComponent<Button>();
    window.headerText = engine.createObject("Header", &root).addComponent<Text>();
    window.buttonsRoot = engine.createObject("Buttons", &root);
    root.setActive(true);
    return window;
}

TEST_F(ModalWindowTest, CreateMakesANamedIgnorableWindowThatIsHiddenUntilShown) {
    SimpleModalWindow* window = SimpleModalWindow::Create();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject().name(), "SimpleModalWindow");
    EXPECT_EQ(window->gameObject().transform().parent(), nullptr);
    EXPECT_TRUE(window->Ignorable());
    EXPECT_TRUE(window->closeButton->gameObject().activeSelf());
    EXPECT_TRUE(window->backgroundButton->canClick());
    // Create leaves the window hidden, which gives a caller time to chain texts and buttons before
    // Show.
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Show(), window);
    EXPECT_TRUE(window->Visible());
}

TEST_F(ModalWindowTest, ChainingReturnsTheConcreteKindAndSetsTheLabels) {
    // The assignment is part of the check: it compiles only if the setters return the toast type
    // rather than a base pointer.
    ToastModalWindow* toast = ToastModalWindow::Create()->SetHeader("Title")->SetBody("Message");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->headerText->text(), "Title");
    EXPECT_EQ(toast->bodyText->text(), "Message");
}

TEST_F(ModalWindowTest, WindowThatMustBeAnsweredIgnoresBackgroundCloseButtonAndBackKey) {
    SimpleModalWindow* window = SimpleModalWindow::Create(false)->AddButton("Yes")->Show();
    ASSERT_NE(window, nullptr);
    Ref<SimpleModalWindow> ref(window);
    EXPECT_FALSE(window->closeButton->gameObject().activeSelf());
    EXPECT_FALSE(window->backgroundButton->click());
    // Calling the handler directly bypasses the disabled controls, so the window itself has to
    // refuse the dismissal.
    window->UI_IgnorePopup();
    backKey();
    frames(2);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->Visible());

    // "Yes" was added without an action, and pressing it still closes the window.
    EXPECT_TRUE(tap(*ref, "Yes"));
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ModalWindowTest, IgnorableWindowClosesFromEachOfItsDismissals) {
    struct Case {
        const char* what;
        void (*dismiss)(ModalWindowTest&, SimpleModalWindow&);
    };
    // The entries are captureless lambdas because dismiss is a plain function pointer; whatever a
    // dismissal needs has to arrive through its two arguments.
    const Case cases[] = {
        {"background", [](ModalWindowTest&, SimpleModalWindow& w) { w.backgroundButton->click(); }},
        {"close button", [](ModalWindowTest&, SimpleModalWindow& w) { w.closeButton->click(); }},
        {"back key", [](ModalWindowTest& t, SimpleModalWindow&) { t.backKey(); }},
        {"its own button", [](ModalWindowTest&, SimpleModalWindow& w) { tap(w, "OK"); }},
        {"a caller", [](ModalWindowTest&, SimpleModalWindow& w) { w.Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<SimpleModalWindow> window(SimpleModalWindow::Create()->Show());
        frames(1);
        c.dismiss(*this, *window);
        frames(1);
        EXPECT_FALSE(window);
    }
}

TEST_F(ModalWindowTest, OneBackKeyPressClosesEveryOpenIgnorableWindow) {
    Ref<SimpleModalWindow> first(SimpleModalWindow::Create()->Show());
    // A delay of 0 turns off the toast's own timer, so only the back key can account for its
    // closing.
    Ref<ToastModalWindow> toast(ToastModalWindow::Create()->SetDelay(0)->Show());
    Ref<InfoSpriteModalWindow> info(InfoSpriteModalWindow::Create()->Show());
    Ref<SimpleModalWindow> mustAnswer(SimpleModalWindow::Create(false)->Show());
    frames(1);
    markLog();
    backKey();
    // backKey() steps one frame itself, so the Refs can be checked without another step.
    EXPECT_FALSE(first);
    EXPECT_FALSE(toast);
    EXPECT_FALSE(info);
    EXPECT_TRUE(mustAnswer);
    EXPECT_EQ(errorsSinceMark(), 0u);
}

TEST_F(ModalWindowTest, ShownWithoutButtonsGetsOneOkThatOnlyCloses) {
    markLog();
    // The second Show must not add a second default button, so the label list below has to stay at
    // a single OK.
    SimpleModalWindow* window = SimpleModalWindow::Create()->Show()->Show();
    ASSERT_NE(window, nullptr);
    ASSERT_THAT(buttonLabels(*window), ElementsAre("OK"));
    EXPECT_EQ(window->Buttons()[0]->Type(), ModalButtonType::Normal);
    Ref<SimpleModalWindow> ref(window);
    tap(*window, "OK");
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(logSinceMark().empty());
}

TEST_F(ModalWindowTest, ButtonsAppearUnderTheirRowInTheOrderAdded) {
    SimpleModalWindow* window = SimpleModalWindow::Create()
                                    ->AddButton("Yes", {}, ModalButtonType::Success)
                                    ->AddButton("No", {}, ModalButtonType::Danger)
                                    ->Show();
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(buttonLabels(*window), ElementsAre("Yes", "No"));
    // Buttons() and the scene hierarchy are checked separately, because a button could be listed
    // in one order and laid out in another. The object names follow the type: Success gives
    // Button_Success.
    const auto& row = window->buttonsRoot->transform().children();
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0]->gameObject().name(), "Button_Success");
    EXPECT_EQ(row[1]->gameObject().name(), "Button_Danger");
    EXPECT_EQ(row[0]->gameObject().getComponent<Button>()->label(), "Yes");
}

TEST_F(ModalWindowTest, ButtonActionRunsWhileTheWindowIsStillOpenThenTheWindowCloses) {
    // The Ref has to exist before the lambda, which captures it by reference and reads it at tap
    // time, after the assignment below has filled it. Capturing by value would copy the empty Ref.
    Ref<SimpleModalWindow> window;
    std::vector<std::string> seen;
    window = SimpleModalWindow::Create()
                 ->AddButton("Yes", [&] { seen.push_back(window && !window->marked() ? "open" : "closed"); })
                 ->Show();
    frames(1);
    tap(*window, "Yes");
    EXPECT_THAT(seen, ElementsAre("open"));
    // No frame has run since the tap, so the window is marked but can still be dereferenced; after
    // the next step it cannot.
    EXPECT_TRUE(window->marked());
    frames(1);
    EXPECT_FALSE(window);
}

TEST_F(ModalWindowTest, WindowPlacedByHandHasNoInstanceButItsBackgroundStillClosesIt) {
    HandPlacedWindow& window = placeByHand(engine);
    window.SetIgnorable(true);
    Ref<HandPlacedWindow> ref(window);
    // The setter writes the text yet returns null, because a chain hands back the Instance. A
    // further call chained onto this one would go through a null pointer, so each step here is its
    // own statement.
    EXPECT_EQ(window.SetHeader("Header"), nullptr);
    EXPECT_EQ(window.headerText->text(), "Header");
    EXPECT_EQ(window.Show(), nullptr);
    frames(1);
    // The back key does not reach this window although it is ignorable, so the background click is
    // what ends it.
    backKey();
    ASSERT_TRUE(ref);
    window.backgroundButton->click();
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ModalWindowTest, ClosingTwiceInOneFrameEndsTheWindowOnce) {
    SimpleModalWindow* window = SimpleModalWindow::Create()->AddButton("Yes")->Show();
    Ref<SimpleModalWindow> ref(window);
    frames(1);
    // Counted after a frame with the window open, so the later drop shows that its objects really
    // left the engine.
    const std::size_t objectsBefore = engine.objectCount();
    markLog();
    EXPECT_EQ(window->Close(), window);
    EXPECT_EQ(window->Close(), window);
    tap(*window, "Yes");
    // The key is tapped directly because backKey() would step a frame at once. This way two Close
    // calls, a button tap and the key press all fall before the same step.
    engine.input().tapKey(KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.findActive("SimpleModalWindow"), nullptr);
    EXPECT_LT(engine.objectCount(), objectsBefore);
    EXPECT_EQ(errorsSinceMark(), 0u);
}

TEST_F(ModalWindowTest, EachTemplateIsLoadedOncePerKindAndPath) {
    SimpleModalWindow::Create()->Show();
    SimpleModalWindow::Create()->AddButton("A")->AddButton("B")->Show();
    EXPECT_EQ(engine.resources().loadCount("Modal Windows/SimpleModalWindow"), 1);
    // Three Normal buttons exist by now, the default OK of the first window plus A and B, and the
    // template was still read once.
    EXPECT_EQ(engine.resources().loadCount(kButtonNormal), 1);
    // Another kind keeps its own cache, so it reads the shared button template once more.
    InfoSpriteModalWindow::Create()->Show();
    // The second window of this kind must be served from the cache, so the shared button count
    // stays at 2 rather than reaching 3.
    InfoSpriteModalWindow::Create()->Show();
    EXPECT_EQ(engine.resources().loadCount("Modal Windows/InfoSpriteModalWindow"), 1);
    EXPECT_EQ(engine.resources().loadCount(kButtonNormal), 2);
}

TEST(ModalWindowCacheTest, ALaterEngineLoadsItsOwnTemplates) {
    for (int run = 0; run < 2; ++run) {
        // The engine is local to the loop body, so the first is destroyed before the second is
        // built. Templates kept from run 0 would leave the load count at 0 in run 1.
        Engine engine;
        registerModalWindowTemplates(engine.resources());
        ASSERT_NE(SimpleModalWindow::Create(), nullptr);
        EXPECT_EQ(engine.resources().loadCount("Modal Windows/SimpleModalWindow"), 1) << "run " << run;
    }
}

TEST(ModalWindowCacheTest, MissingWindowTemplateGivesNoWindowOneLineAndIsNotCached) {
    Engine engine;
    Log::clear();
    EXPECT_EQ(SimpleModalWindow::Create(), nullptr);
    ASSERT_EQ(Log::size(), 1u);
    EXPECT_EQ(Log::lines()[0].text, "Modal window template not found: Modal Windows/SimpleModalWindow");
    EXPECT_EQ(SimpleModalWindow::Create(), nullptr);
    // Failed loads are counted too: two Create calls make two attempts, whereas a remembered miss
    // would leave the count at 1.
    EXPECT_EQ(engine.resources().loadCount("Modal Windows/SimpleModalWindow"), 2);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(ModalWindowCacheTest, TemplateWithoutTheKindGivesNoWindow) {
    Engine engine;
    engine.resources().registerTemplate("Modal Windows/SimpleModalWindow",
                                        [](Engine& e) -> GameObject& { return e.createObject("Wrong"); });
    Log::clear();
    EXPECT_EQ(SimpleModalWindow::Create(), nullptr);
    EXPECT_EQ(Log::count("has no SimpleModalWindow"), 1u);
    // The object built from the template is not used as a window; the step lets its removal finish
    // before the engine is expected to be empty.
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(ModalWindowTest, MissingButtonTemplateGivesNoButtonAndLeavesTheWindowAsItWas) {
    Engine bare;
    // Only the window template is carried over from the fixture's engine. Create takes no engine
    // argument, and the logged line below shows that it works against bare, the engine constructed
    // last.
    bare.resources().registerTemplate("Modal Windows/SimpleModalWindow",
                                      *engine.resources().load("Modal Windows/SimpleModalWindow"));
    Log::clear();
    SimpleModalWindow* window = SimpleModalWindow::Create()->SetHeader("Still here")->AddButton("Yes");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Buttons().empty());
    EXPECT_EQ(Log::count("Modal window button template not found: Modal Windows/Buttons/Button_Normal"), 1u);
    window->Show();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Header(), "Still here");
}

TEST_F(ModalWindowTest, WindowWithoutButtonRowAddsNoButtonAndNoDefault) {
    ToastModalWindow* toast = ToastModalWindow::Create();
    ASSERT_NE(toast, nullptr);
    // The whole case rests on the toast template having no button row; with one, AddButton and
    // Show would be expected to add buttons.
    ASSERT_FALSE(toast->buttonsRoot);
    markLog();
    EXPECT_EQ(toast->AddButton("Yes")->Show(), toast);
    EXPECT_TRUE(toast->Buttons().empty());
    EXPECT_TRUE(logSinceMark().empty());
}

TEST_F(ModalWindowTest, ScreenLineNamesKindHeaderAndState) {
    SimpleModalWindow* window = SimpleModalWindow::Create(false)->SetHeader("Modal With Buttons")->SetBody("Body");
    std::vector<std::string> lines;
    window->describeScreen(lines);
    window->Show();
    window->describeScreen(lines);
    EXPECT_THAT(lines, ElementsAre("window SimpleModalWindow \"Modal With Buttons\" (hidden, must be answered)",
                                   "window SimpleModalWindow \"Modal With Buttons\" (shown, must be answered)"));
    // A closed window drops out of the report at once. No frame runs after Close, so the pointer
    // is still valid for the last call.
    window->Close();
    lines.clear();
    window->describeScreen(lines);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace ot::test
