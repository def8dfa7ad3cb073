/*
 * Places a health display beside a character and checks what it shows after frames have run. The
 * display reads its target once a frame and passes the result to a slider as a fraction, to a text
 * as current/maximum, and to the screen lines with a name in front. A target can be set directly
 * or found by tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterHealthHud.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CharacterHealthHudTest : public EngineFixture {
protected:
    std::vector<std::string> screen() const {
        std::vector<std::string> lines;
        hud.describeScreen(lines);
        return lines;
    }

    GameObject& rider = engine.createObject("Rider");
    CharacterController& character = rider.addComponent<CharacterController>();
    GameObject& panel = engine.createObject("RiderHealth");
    Slider& slider = panel.addComponent<Slider>();
    Text& text = panel.addComponent<Text>();
    CharacterHealthHud& hud = panel.addComponent<CharacterHealthHud>();
};

TEST_F(CharacterHealthHudTest, ItFollowsItsTargetsHealthAfterEachFrame) {
    hud.target = character;
    hud.slider = slider;
    hud.text = text;
    character.takeDamage(25.0f);
    EXPECT_EQ(text.text(), "") << "nothing before the frame";
    frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_EQ(text.text(), "75/100");
    // With no label set, the line uses the name of the target's object.
    EXPECT_EQ(screen(), (std::vector<std::string>{"Rider health 75/100"}));
    hud.label = "Horse rider";
    // Halving the maximum cuts the health from 75 to 50, so the slider reads full although no
    // healing took place.
    character.setMaxHealth(50.0f);
    frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(screen(), (std::vector<std::string>{"Horse rider health 50/50"}));
}

TEST_F(CharacterHealthHudTest, WithoutATargetItShowsNothingAndSaysSoOnce) {
    frames(3);
    EXPECT_TRUE(screen().empty());
    EXPECT_EQ(hud.readout(), "");
    hud.target = character;
    frames(1);
    engine.destroy(&rider);
    frames(3);
    EXPECT_TRUE(screen().empty());
    // Three frames without a target log one message. Having had a target in between, the display
    // logs once more when that one is destroyed.
    EXPECT_EQ(Log::count("CharacterHealthHud: no character to show the health of"), 2u);
}

TEST_F(CharacterHealthHudTest, ATaggedCharacterMadeLaterBecomesTheTarget) {
    hud.targetTag = "Player";
    hud.text = text;
    // This frame finds nobody with the tag and logs it. The search goes on in later frames, so the
    // character made next is picked up.
    frames(1);
    GameObject& player = engine.createObject("Hero");
    player.setTag("Player");
    player.addComponent<CharacterController>().takeDamage(10.0f);
    frames(1);
    EXPECT_EQ(text.text(), "90/100");
    EXPECT_EQ(screen(), (std::vector<std::string>{"Hero health 90/100"}));
    EXPECT_EQ(Log::count("no character to show"), 1u);
}

}  // namespace
}  // namespace ot::test
