/*
 * Tests the toast's self-closing timer together with replacement, early dismissal, frozen time and
 * the status line. The timer is set by the first Show from the delay in force at that moment, and
 * it ends with the toast if that closes early. Tests step to just before and just after the due
 * time, holding a Ref to see whether the toast still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modal/ToastModalWindow.h"
#include "tests/scenes/modal/ModalWindowFixture.h"

namespace ot::test {
namespace {

using ::testing::ElementsAre;

class ToastModalWindowTest : public ModalWindowFixture {
public:
    // How the game puts up a toast: the one on screen goes first, found by its name.
    ToastModalWindow* showToast(const std::string& title, const std::string& message, float delay) {
        // destroy() only marks the old toast, which stays in memory until the next step. The new
        // one can be created straight away because the search by name passes over marked objects.
        if (GameObject* old = engine.findActive("ToastModalWindow")) engine.destroy(old);
        ToastModalWindow* toast = ToastModalWindow::Create(true);
        // Create can return null, for instance without a template, and the chain below would then
        // call through it.
        if (!toast) return nullptr;
        return toast->SetHeader(title)->SetBody(message)->SetDelay(delay)->Show();
    }
};

TEST_F(ToastModalWindowTest, WithoutSetDelayClosesAfterThreeSeconds) {
    Ref<ToastModalWindow> toast(ToastModalWindow::Create()->Show());
    EXPECT_FLOAT_EQ(toast->Delay(), 3.0f);
    seconds(2.9);
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->Visible());
    seconds(0.15);
    EXPECT_FALSE(toast);
}

TEST_F(ToastModalWindowTest, ClosedByTheBackKeyIsGoneAtOnceAndNothingHappensAtItsDelay) {
    Ref<ToastModalWindow> toast(showToast("Objective", "Go", 8.0f));
    seconds(2.0);
    markLog();
    backKey();
    EXPECT_FALSE(toast);
    const std::size_t objects = engine.objectCount();
    // Reaches about 9 s after showing, past the 8 s delay, so a timer that outlived its toast
    // would have fired by now.
    seconds(7.0);
    EXPECT_EQ(engine.objectCount(), objects);
    EXPECT_TRUE(logSinceMark().empty());
}

TEST_F(ToastModalWindowTest, ANewToastReplacesTheOneOnScreen) {
    Ref<ToastModalWindow> first(showToast("Objective", "First", 8.0f));
    seconds(1.0);
    Ref<ToastModalWindow> second(showToast("Objective", "Second", 8.0f));
    // Still valid to dereference, because no frame has run since the replacement marked it.
    EXPECT_TRUE(first->marked());
    frames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(liveCount("ToastModalWindow"), 1u);
    // The old toast's close went with it: the new one lives its whole delay.
    seconds(7.5);
    // The first toast's close was due about 7 s into the second one's life. At 7.5 s that moment
    // has passed, so a leftover close would have shown itself.
    EXPECT_TRUE(second);
    seconds(0.6);
    EXPECT_FALSE(second);
}

TEST_F(ToastModalWindowTest, TwoReplacementsInOneFrameLeaveOneToast) {
    showToast("Objective", "Old", 8.0f);
    frames(1);
    // Old is marked by this call but not yet removed. The next call must skip it and find A;
    // finding Old again would leave both A and B on screen.
    showToast("Objective", "A", 8.0f);
    Ref<ToastModalWindow> last(showToast("Objective", "B", 8.0f));
    frames(1);
    EXPECT_EQ(liveCount("ToastModalWindow"), 1u);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Body(), "B");
}

TEST_F(ToastModalWindowTest, CloseUsesTheDelayInForceWhenShown) {
    struct Case {
        const char* what;
        float delayAtShow;
        float laterDelay;
        bool showTwice;
        double stillOpenAt;
        double goneAt;
    };
    const Case cases[] = {
        {"later SetDelay does not move the close", 2.0f, 10.0f, false, 1.9, 2.1},
        {"showing twice keeps the first close", 2.0f, 5.0f, true, 1.9, 2.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<ToastModalWindow> toast(ToastModalWindow::Create()->SetDelay(c.delayAtShow)->Show());
        // In the second row the delay becomes 5 s and Show is called again, yet the toast must
        // still go between 1.9 s and 2.1 s, as set by the first Show at 2 s.
        toast->SetDelay(c.laterDelay);
        if (c.showTwice) toast->Show();
        seconds(c.stillOpenAt);
        EXPECT_TRUE(toast);
        seconds(c.goneAt - c.stillOpenAt);
        EXPECT_FALSE(toast);
    }
}

TEST_F(ToastModalWindowTest, ADelayOfZeroOrBelowNeverClosesByItself) {
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        Ref<ToastModalWindow> toast(ToastModalWindow::Create()->SetDelay(delay)->Show());
        seconds(30.0);
        ASSERT_TRUE(toast);
        // A negative value stands for no scheduled close, which is different from a timer that has
        // reached zero.
        EXPECT_LT(toast->toastSecondsLeft(), 0.0f);
        toast->Close();
        frames(1);
    }
}

TEST_F(ToastModalWindowTest, StaysOpenWhileGameTimeIsFrozen) {
    Ref<ToastModalWindow> toast(ToastModalWindow::Create()->Show());
    engine.clock().setTimeScale(0.0f);
    // seconds() counts real time, so this loop ends even though game time stands still.
    seconds(10.0);
    ASSERT_TRUE(toast);
    EXPECT_FLOAT_EQ(toast->toastSecondsLeft(), 3.0f);
    engine.clock().setTimeScale(1.0f);
    seconds(3.1);
    EXPECT_FALSE(toast);
}

TEST_F(ToastModalWindowTest, ShowsItsTextsAndTheTimeLeft) {
    ToastModalWindow* toast = ToastModalWindow::Create()->SetHeader("Hey!")->SetBody("Hello")->SetIcon("coin");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->iconImage->sprite, "coin");
    toast->SetDelay(4.0f)->Show();
    seconds(1.5);
    EXPECT_EQ(toast->Header(), "Hey!");
    EXPECT_EQ(toast->Body(), "Hello");
    // 4.0 s less 1.5 s leaves 2.5 s. The tolerance is a little over one frame of about 0.017 s,
    // since stepping whole frames can overshoot.
    EXPECT_NEAR(toast->toastSecondsLeft(), 2.5f, 0.02f);
    std::vector<std::string> lines;
    toast->describeScreen(lines);
    EXPECT_THAT(lines, ElementsAre("window ToastModalWindow \"Hey!\" (shown, ignorable, icon coin, closes in 2.5 s)"));
}

TEST_F(ToastModalWindowTest, CloseThisClosesIt) {
    Ref<ToastModalWindow> toast(ToastModalWindow::Create()->Show());
    toast->CloseThis();
    frames(1);
    EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace ot::test
