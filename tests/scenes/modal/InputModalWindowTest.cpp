/*
 * Checks how a text input window takes its answer, by the Return key, by its OK button or not at
 * all, and that one window hands its text over at most once. Most cases open it through the
 * fixture, which collects each submitted text in a list, and then drive keys and frames by hand.
 * Timing is the heart of it: Return counts when it is released, and several cases put two ways of
 * closing into the same frame. Ref handles turn false once the window is gone, which is how
 * closing is observed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modal/InputModalWindow.h"
#include "tests/scenes/modal/ModalWindowFixture.h"

namespace ot::test {
namespace {

using ::testing::ElementsAre;

class InputModalWindowTest : public ModalWindowFixture {
public:
    std::vector<std::string> submitted;

    InputModalWindow* open(const std::string& initial = "") {
        // The callback captures the fixture, so it writes to the list of the case that opened the
        // window.
        InputModalWindow* window = InputModalWindow::Create()->SetInputField(
            [this](const std::string& text) { submitted.push_back(text); }, initial);
        return window ? window->Show() : nullptr;
    }
    // A tap takes two frames, down in the first and up in the second, so a case that waits for the
    // submission has to step twice.
    void pressReturn() { engine.input().tapKey(KeyCode::Return); }
};

TEST_F(InputModalWindowTest, StartsEmptyWithTheDefaultPlaceholderFocusedAndWithoutDefaultButton) {
    InputModalWindow* window = InputModalWindow::Create()->SetInputField([](const std::string&) {})->Show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->InputText(), "");
    EXPECT_EQ(window->Placeholder(), "Type here");
    EXPECT_TRUE(window->inputField->focused());
    EXPECT_TRUE(window->Buttons().empty());
}

TEST_F(InputModalWindowTest, PlaceholderShowsOnlyWhileTheFieldIsEmpty) {
    InputModalWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->placeholderText->enabled());
    window->inputField->type("a");
    EXPECT_FALSE(window->placeholderText->enabled());
    window->inputField->setText("");
    EXPECT_TRUE(window->placeholderText->enabled());
    // The initial text hides the placeholder at once, before the window is even shown.
    EXPECT_FALSE(InputModalWindow::Create()->SetInputField({}, "Initial value")->placeholderText->enabled());
}

TEST_F(InputModalWindowTest, ReturnSubmitsTheTypedTextOnceItIsReleased) {
    Ref<InputModalWindow> window(open());
    frames(1);
    window->inputField->type("hello");
    engine.input().pressKey(KeyCode::Return);
    frames(1);
    // The key is down but not yet released, so nothing may have been submitted.
    EXPECT_TRUE(submitted.empty());
    engine.input().releaseKey(KeyCode::Return);
    frames(1);
    EXPECT_THAT(submitted, ElementsAre("hello"));
    EXPECT_FALSE(window);
}

TEST_F(InputModalWindowTest, ReturnDoesNothingWithoutTextOrFocus) {
    struct Case {
        const char* what;
        const char* initial;
        bool unfocus;
    };
    const Case cases[] = {{"empty field", "", false}, {"no focus", "text", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        submitted.clear();
        // Each row gets its own window and closes it at the end, so neither row inherits text or
        // focus from the other.
        Ref<InputModalWindow> window(open(c.initial));
        if (c.unfocus) window->inputField->deactivateInputField();
        frames(1);
        pressReturn();
        // Two frames cover the tap's press and release, and the third leaves room for a late
        // submission to show itself.
        frames(3);
        EXPECT_TRUE(submitted.empty());
        // Return must leave the window open as well: closing it without submitting would be wrong
        // here too.
        ASSERT_TRUE(window);
        window->Close();
        frames(1);
    }
}

TEST_F(InputModalWindowTest, OkButtonSubmitsWhateverTheFieldHoldsEvenEmpty) {
    Ref<InputModalWindow> window(open());
    frames(1);
    ASSERT_TRUE(window->okButton->click());
    // The list holds one empty string, which differs from an empty list: OK did submit, unlike
    // Return on an empty field.
    EXPECT_THAT(submitted, ElementsAre(""));
    frames(1);
    EXPECT_FALSE(window);
}

// Presses the window's OK after the window's own frame step, within the same frame.
struct LateOkPress : Component {
    OT_CLASS(LateOkPress, Component)
public:
    Ref<InputModalWindow> window;
    bool armed = false;

protected:
    void lateUpdate() override {
        if (armed && window) window->UI_InputFieldOKButton();
        // Cleared in each frame whether or not the press happened, so arming it yields at most one
        // press.
        armed = false;
    }
};

TEST_F(InputModalWindowTest, ReturnThenOkInOneFrameSubmitOnce) {
    Ref<InputModalWindow> window(open("Initial value"));
    LateOkPress& press = engine.createObject("presser").addComponent<LateOkPress>();
    press.window = window;
    frames(1);
    pressReturn();
    frames(1);  // down
    press.armed = true;
    frames(1);  // up: Return submits in the frame step, OK follows in the after-frame step
    EXPECT_THAT(submitted, ElementsAre("Initial value"));
    EXPECT_FALSE(window);
}

TEST_F(InputModalWindowTest, OkThenReturnInTheSameFrameSubmitOnce) {
    Ref<InputModalWindow> window(open("abc"));
    frames(1);
    pressReturn();
    frames(1);  // down
    // OK comes between the two halves of the tap, so the text has already been handed over when
    // the release arrives.
    window->UI_InputFieldOKButton();
    frames(1);  // up: the window is already closing
    EXPECT_THAT(submitted, ElementsAre("abc"));
    EXPECT_FALSE(window);
}

TEST_F(InputModalWindowTest, ACallbackThatSubmitsAgainRunsOnce) {
    int calls = 0;
    // Declared apart from the assignment because the callback captures it by reference and uses it
    // later, when the chain below has filled it in.
    InputModalWindow* window = nullptr;
    window = InputModalWindow::Create()
                 ->SetInputField([&](const std::string&) {
                     ++calls;
                     window->UI_InputFieldOKButton();
                 })
                 ->Show();
    // The callback presses OK again while this call is still running, so the window has to count
    // as submitted before it calls back; otherwise the two would call each other without end.
    window->UI_InputFieldOKButton();
    EXPECT_EQ(calls, 1);
}

TEST_F(InputModalWindowTest, AnAddedButtonClosesWithoutSubmitting) {
    Ref<InputModalWindow> window(open("abc"));
    window->AddButton("Cancel");
    tap(*window, "Cancel");
    frames(2);
    EXPECT_FALSE(window);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputModalWindowTest, BackKeyInTheFrameOfReturnDismissesWithoutSubmitting) {
    Ref<InputModalWindow> window(open("abc"));
    frames(1);
    engine.input().pressKey(KeyCode::Return);
    frames(1);
    engine.input().releaseKey(KeyCode::Return);
    // Press and release are sent by hand so that Return's release and the Escape press fall into
    // the same frame, where Escape must win.
    engine.input().tapKey(KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(window);
    EXPECT_TRUE(submitted.empty());
}

}  // namespace
}  // namespace ot::test
