/*
 * Plays the example scene as a user would: each test taps a screen button, finds the window it
 * opened by object name, and checks its contents, its log lines and how it closes. The scene is
 * loaded in the fixture's constructor, so a test body starts with the screen already up. Lookup by
 * name means a window should be closed and stepped away before another of the same kind is opened.
 * The last case skips the scene and templates and calls the operations directly on a bare
 * component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "game/modal/InputModalWindow.h"
#include "game/modal/SimpleModalWindow.h"
#include "game/modal/ToastModalWindow.h"
#include "game/modal/example/ModalWindowsExample.h"
#include "scenes/example/ModalExampleScene.h"
#include "tests/scenes/modal/ModalWindowFixture.h"

namespace ot::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ModalWindowsExampleTest : public ModalWindowFixture {
public:
    // Templates are registered by the base constructor, which runs first, so they are in place
    // when the scene loads. The two frames let the screen come up before a test looks for its
    // buttons.
    ModalWindowsExampleTest() {
        registerModalExampleScene(engine);
        engine.scenes().loadScene(kModalExampleSceneIndex);
        frames(2);
    }
    // The example screen's own button, as a player taps it.
    void tapScreenButton(const std::string& objectName) {
        GameObject* object = engine.findActive(objectName);
        // A failed ASSERT returns from this helper only and the calling test runs on, so callers
        // still have to check that the window they expect exists.
        ASSERT_NE(object, nullptr) << objectName;
        ASSERT_TRUE(object->getComponent<Button>()->click()) << objectName;
    }
    // Gives null when no such window is active, so the result has to be checked before use.
    SimpleModalWindow* simple() const { return live<SimpleModalWindow>("SimpleModalWindow"); }
};

TEST_F(ModalWindowsExampleTest, SceneTwoIsTheExampleScreenWithItsFiveButtons) {
    EXPECT_EQ(engine.scenes().activeScene(), 2);
    ASSERT_NE(engine.findObjectOfType<ModalWindowsExample>(), nullptr);
    const char* wiring[][2] = {
        {"SimpleModalButton", "ModalWindowsExample.CreateSimpleModal"},
        {"ModalWithButtonsButton", "ModalWindowsExample.CreateModalWithButtons"},
        {"NonIgnorableModalButton", "ModalWindowsExample.CreateNonIgnorableModal"},
        {"InputModalButton", "ModalWindowsExample.CreateInputModal"},
        {"ToastModalButton", "ModalWindowsExample.CreateToastModal"},
    };
    // The wiring is compared by method name and nothing is clicked, so no window opens in this
    // test.
    for (const auto& [object, method] : wiring) {
        GameObject* button = engine.findActive(object);
        ASSERT_NE(button, nullptr) << object;
        EXPECT_TRUE(button->getComponent<Button>()->onClick.wiredTo(method)) << object;
    }
}

TEST_F(ModalWindowsExampleTest, EachSimpleOperationBuildsItsWindow) {
    struct Case {
        const char* screenButton;
        const char* header;
        const char* body;
        bool ignorable;
        std::vector<std::string> buttons;
    };
    // The lone OK in the first row is the default button of a window shown without any; the other
    // rows list their buttons in display order.
    const Case cases[] = {
        {"SimpleModalButton", "Simple Modal", "Here goes body", true, {"OK"}},
        {"ModalWithButtonsButton", "Modal With Buttons", "Here goes body", true, {"Yes", "No", "Cancel"}},
        {"NonIgnorableModalButton", "Modal With Buttons", "You must press one of the buttons", false, {"Yes", "No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenButton);
        tapScreenButton(c.screenButton);
        SimpleModalWindow* window = simple();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(window->Header(), c.header);
        EXPECT_EQ(window->Body(), c.body);
        EXPECT_EQ(window->Ignorable(), c.ignorable);
        EXPECT_THAT(buttonLabels(*window), ElementsAreArray(c.buttons));
        // The window is closed and stepped away before the next row, otherwise simple() could find
        // this one again and the row would be checked against the wrong window.
        window->Close();
        frames(1);
    }
}

TEST_F(ModalWindowsExampleTest, EveryButtonLogsThenClosesItsWindow) {
    struct Case {
        const char* screenButton;
        const char* label;
        std::vector<std::string> log;
    };
    // An empty log list means the button must close its window without writing a line, as Cancel
    // does.
    const Case cases[] = {
        {"SimpleModalButton", "OK", {}},
        {"ModalWithButtonsButton", "Yes", {"Yes pressed"}},
        {"ModalWithButtonsButton", "No", {"No pressed"}},
        {"ModalWithButtonsButton", "Cancel", {}},
        {"NonIgnorableModalButton", "Yes", {"Yes pressed"}},
        {"NonIgnorableModalButton", "No", {"No pressed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screenButton) + " " + c.label);
        tapScreenButton(c.screenButton);
        Ref<SimpleModalWindow> window(simple());
        ASSERT_TRUE(window);
        // Marked after the window is open, so that only lines caused by the tap are compared.
        markLog();
        tap(*window, c.label);
        // Checked before the frame runs, which requires the button's action to run inside the tap
        // itself and not in a later step.
        EXPECT_THAT(logSinceMark(), ElementsAreArray(c.log));
        frames(1);
        EXPECT_FALSE(window);
    }
}

TEST_F(ModalWindowsExampleTest, NonIgnorableWindowClosesOnlyThroughItsButtons) {
    tapScreenButton("NonIgnorableModalButton");
    Ref<SimpleModalWindow> window(simple());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->closeButton->gameObject().activeInHierarchy());
    // click() reports false when the button refuses the click, so this covers the control, and the
    // back key below covers the other way out.
    EXPECT_FALSE(window->backgroundButton->click());
    backKey();
    frames(1);
    ASSERT_TRUE(window);
    tap(*window, "No");
    frames(1);
    EXPECT_FALSE(window);
}

TEST_F(ModalWindowsExampleTest, InputWindowLogsTheEnteredText) {
    tapScreenButton("InputModalButton");
    Ref<InputModalWindow> window(live<InputModalWindow>("InputModalWindow"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Header(), "Input Field Modal");
    EXPECT_EQ(window->Body(), "Enter something:");
    EXPECT_EQ(window->InputText(), "Initial value");
    EXPECT_EQ(window->Placeholder(), "It is a placeholder");
    markLog();
    // Typing appends to the initial text: "Initial value" plus "!" gives the "Initial value!"
    // expected in the log.
    window->inputField->type("!");
    // Return both submits the text and closes the window, so no button is tapped here.
    engine.input().tapKey(KeyCode::Return);
    frames(2);
    EXPECT_THAT(logSinceMark(), ElementsAre("Text: Initial value!"));
    EXPECT_FALSE(window);
}

TEST_F(ModalWindowsExampleTest, ToastClosesByItselfAfterThreeSeconds) {
    tapScreenButton("ToastModalButton");
    Ref<ToastModalWindow> toast(live<ToastModalWindow>("ToastModalWindow"));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Header(), "Hey!");
    EXPECT_EQ(toast->Body(), "Hello there! This is a toast modal window.");
    // The checks bracket the delay: open at 2.95 s, gone at about 3.05 s. At 60 steps per second
    // that leaves roughly three frames on either side for rounding.
    seconds(2.95);
    EXPECT_TRUE(toast);
    seconds(0.1);
    EXPECT_FALSE(toast);
}

TEST(ModalWindowsExampleMissingTemplatesTest, OperationsWithoutTemplatesLogAndMakeNothing) {
    Engine engine;
    // This object accounts for the final count of 1. Each of the five operations has to cope with
    // getting no window, and each leaves one log line.
    ModalWindowsExample& example = engine.createObject("Example").addComponent<ModalWindowsExample>();
    Log::clear();
    example.CreateSimpleModal();
    example.CreateModalWithButtons();
    example.CreateNonIgnorableModal();
    example.CreateInputModal();
    example.CreateToastModal();
    EXPECT_EQ(Log::size(), 5u);
    EXPECT_EQ(engine.objectCount(), 1u);
}

}  // namespace
}  // namespace ot::test
