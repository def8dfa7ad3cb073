/*
 * Exercises a label that shows the frame rate, computed as one divided by the length of a frame
 * and refreshed about every 0.1 s of game time. The tests choose frame lengths by hand and read
 * the text, its colour and the stored count. Green is for rates above 30 and red for those below.
 */
#include <gtest/gtest.h>

#include "engine/NumberText.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hud/FPSDisplay.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class FPSDisplayTest : public EngineFixture {
protected:
    FPSDisplay& makeDisplay() {
        GameObject& obj = engine.createObject("FPSText");
        obj.setActive(false);
        label = &obj.addComponent<Text>();
        // The starting text shows whether a refresh has written anything yet.
        label->setText("FPS");
        auto& display = obj.addComponent<FPSDisplay>();
        display.fpsDisplayText = label;
        obj.setActive(true);
        return display;
    }
    Text* label = nullptr;
};

TEST_F(FPSDisplayTest, RateOfTheLastFrameInRedBelowThirty) {
    struct Case {
        double frameSeconds;
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {1.0 / 40.0, "FPS: 40", Color::green()},
        {1.0 / 25.0, "FPS: 25", Color::red()},
        {0.033333, "FPS: 30.0003", Color::green()},  // just over 30
        {0.033334, "FPS: 29.999401", Color::red()},  // just under 30
    };
    FPSDisplay& display = makeDisplay();
    for (const Case& c : cases) {
        // Long enough for the 0.1 s refresh to come round at this frame length.
        frames(6, c.frameSeconds);
        EXPECT_EQ(label->text(), c.text) << c.frameSeconds;
        EXPECT_EQ(label->color, c.color) << c.frameSeconds;
        EXPECT_EQ("FPS: " + NumberText::shortest(display.count), c.text);
    }
}

// A frame of length 0 has no rate, since the division has no finite result; text and count keep
// their old values.
TEST_F(FPSDisplayTest, FrameOfNoLengthKeepsTheLastReadOut) {
    FPSDisplay& display = makeDisplay();
    frames(1, 0.0);  // the first refresh falls on it
    EXPECT_EQ(label->text(), "FPS");
    EXPECT_EQ(display.count, 0.0f);
    frames(8, 1.0 / 50.0);
    EXPECT_EQ(label->text(), "FPS: 50");
    frames(3, 0.0);
    EXPECT_EQ(label->text(), "FPS: 50");
}

TEST_F(FPSDisplayTest, RefreshWaitsInGameTime) {
    makeDisplay();
    frames(10, 1.0 / 50.0);
    engine.clock().setTimeScale(0.0f);
    // At time scale 0 these frames add no game time, so the refresh never falls due.
    frames(20, 1.0 / 20.0);
    EXPECT_EQ(label->text(), "FPS: 50");
    engine.clock().setTimeScale(1.0f);
    // Three frames of 0.05 s make 0.15 s, enough for one refresh at the new rate.
    frames(3, 1.0 / 20.0);
    EXPECT_EQ(label->text(), "FPS: 20");
}

TEST_F(FPSDisplayTest, TenMicrosecondFrameShowsItsRateInFull) {
    makeDisplay();
    // 1 / 0.00001 is written out as 100000, not in exponent form.
    frames(1, 0.00001);
    EXPECT_EQ(label->text(), "FPS: 100000");
}

}  // namespace
}  // namespace ot::test
