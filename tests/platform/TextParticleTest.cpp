/*
 * Plays floating texts and checks how long they show, which text a running play keeps, and when a
 * play is refused. The set text and the played text are separate: spell() sets and plays, while
 * setText() alone waits for the next play.
 */
#include <gtest/gtest.h>

#include "platform/fx/TextParticle.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class TextParticleTest : public EngineFixture {
protected:
    std::vector<std::string> screen() const {
        std::vector<std::string> lines;
        particle.describeScreen(lines);
        return lines;
    }

    TextParticle& particle = engine.createObject("BonusCashText").addComponent<TextParticle>();
};

TEST_F(TextParticleTest, SpellShowsTheTextForItsDuration) {
    particle.duration = 2.0f;
    particle.spell("+250 $");
    EXPECT_EQ(particle.playCount(), 1);
    EXPECT_EQ(screen(), std::vector<std::string>{"text particle \"+250 $\""});
    // 1.9 is still inside the duration of 2; the further 0.2 brings the total to 2.1 and ends the
    // play.
    seconds(1.9);
    EXPECT_TRUE(particle.isPlaying());
    seconds(0.2);
    EXPECT_FALSE(particle.isPlaying());
    EXPECT_TRUE(screen().empty());
}

TEST_F(TextParticleTest, TextSetAfterAPlayShowsOnlyAtTheNextPlay) {
    particle.spell("07");
    particle.setText("25");
    EXPECT_EQ(particle.playedText(), "07");
    particle.play();
    EXPECT_EQ(particle.playedText(), "25");
    EXPECT_EQ(particle.playCount(), 2);
}

TEST_F(TextParticleTest, CopyMadeFromATemplatePlaysWhenAskedTo) {
    const Template tpl = [](Engine& e) -> GameObject& {
        GameObject& o = e.createObject("Copy");
        auto& p = o.addComponent<TextParticle>();
        // Set after the component has been added, so the flag must be read later than
        // addComponent, or the copy would never play.
        p.playOnEnable = true;
        p.setText("+5 $");
        return o;
    };
    auto* copy = engine.instantiate(tpl).getComponent<TextParticle>();
    EXPECT_EQ(copy->playCount(), 1);
    EXPECT_TRUE(copy->isPlaying());
}

TEST_F(TextParticleTest, InactiveParticleDoesNotPlay) {
    particle.gameObject().setActive(false);
    // The text is stored even though the play is refused, and the refusal is logged.
    particle.spell("+1 $");
    EXPECT_EQ(particle.playCount(), 0);
    EXPECT_EQ(particle.text(), "+1 $");
    EXPECT_TRUE(Log::contains("not played"));
}

}  // namespace
}  // namespace ot::test
