/*
 * Checks the delayed actions of a particle window (header text, particle effect and closing) and
 * the icon of an info window. Each delay is tested by stepping to just before and just after its
 * due time. The delays run on game time while the seconds() helper counts real time, which is what
 * lets one test freeze the first and still advance the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modal/InfoSpriteModalWindow.h"
#include "game/modal/ParticleModalWindow.h"
#include "platform/fx/UiParticleEffect.h"
#include "tests/scenes/modal/ModalWindowFixture.h"

namespace ot::test {
namespace {

using ::testing::ElementsAre;

class ParticleModalWindowTest : public ModalWindowFixture {
public:
    // Serves as the template builder given to SetParticleSystem; it creates its object in the
    // engine passed to it, so it holds no state.
    static GameObject& sparkles(Engine& e) {
        GameObject& root = e.createObject("Sparkles");
        root.addComponent<UiParticleEffect>();
        return root;
    }
    // Searches afresh on every call, because the effect is absent until its delay has passed.
    static std::vector<UiParticleEffect*> effectsIn(const ParticleModalWindow& window) {
        return window.particleSystemParent->getComponentsInChildren<UiParticleEffect>();
    }
};

TEST_F(ParticleModalWindowTest, HeaderAppearsAfterItsDelayAndTheWindowClosesAfterItsOwn) {
    Ref<ParticleModalWindow> window(ParticleModalWindow::Create()->TitleTextDelay("Level up", 1.0f)->CloseAfter(3.0f));
    window->Show();
    seconds(0.95);
    EXPECT_EQ(window->Header(), "");
    seconds(0.1);
    EXPECT_EQ(window->Header(), "Level up");
    // The steps add up to 2.95 s here and 3.05 s after the next call, either side of the 3 s
    // close.
    seconds(1.9);
    ASSERT_TRUE(window);
    seconds(0.1);
    EXPECT_FALSE(window);
}

TEST_F(ParticleModalWindowTest, ClosingBeforeTheHeaderDelayMeansTheHeaderIsNeverSet) {
    // Show is never called, so the close at 0.5 s proves that the delays start at their setters
    // and not at showing.
    ParticleModalWindow* window = ParticleModalWindow::Create()->TitleTextDelay("Level up", 1.0f)->CloseAfter(0.5f);
    Ref<ParticleModalWindow> ref(window);
    // The reference is usable only while the window lives; headerRef is what can be asked
    // afterwards.
    Text& header = *window->headerText;
    Ref<Text> headerRef(header);
    seconds(0.45);
    EXPECT_EQ(header.text(), "");
    seconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(headerRef);
    markLog();
    // Runs to about 1.55 s, past the 1 s header delay, where a leftover action would touch a
    // destroyed header.
    seconds(1.0);
    EXPECT_TRUE(logSinceMark().empty());
}

TEST_F(ParticleModalWindowTest, ParticleEffectIsCopiedIntoTheWindowAfterItsDelayAndPlays) {
    ParticleModalWindow* window = ParticleModalWindow::Create()->SetParticleSystem(sparkles, 2.0f)->Show();
    Ref<ParticleModalWindow> ref(window);
    seconds(1.9);
    EXPECT_TRUE(effectsIn(*window).empty());
    seconds(0.2);
    ASSERT_EQ(effectsIn(*window).size(), 1u);
    EXPECT_TRUE(effectsIn(*window)[0]->isPlaying());
    std::vector<std::string> lines;
    window->describeScreen(lines);
    EXPECT_THAT(lines, ElementsAre("window ParticleModalWindow \"\" (shown, ignorable, particles Sparkles playing)"));
    Ref<UiParticleEffect> effect(effectsIn(*window)[0]);
    window->Close();
    frames(1);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleModalWindowTest, DelaysWaitWhileGameTimeIsFrozen) {
    ParticleModalWindow* window =
        ParticleModalWindow::Create()->TitleTextDelay("T", 1.0f)->SetParticleSystem(sparkles, 1.0f)->CloseAfter(2.0f);
    Ref<ParticleModalWindow> ref(window);
    engine.clock().setTimeScale(0.0f);
    // Five real seconds exceed all three delays, yet none may fire at time scale 0.
    seconds(5.0);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Header(), "");
    EXPECT_TRUE(effectsIn(*ref).empty());
    engine.clock().setTimeScale(1.0f);
    // Enough game time for the two 1 s delays but not for the 2 s close, so ref can still be read.
    seconds(1.05);
    EXPECT_EQ(ref->Header(), "T");
    EXPECT_EQ(effectsIn(*ref).size(), 1u);
}

TEST_F(ParticleModalWindowTest, InfoSpriteWindowShowsItsIcon) {
    InfoSpriteModalWindow* window = InfoSpriteModalWindow::Create()->SetHeader("New horse")->SetIcon("horse")->Show();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->iconImage->sprite, "horse");
    std::vector<std::string> lines;
    window->describeScreen(lines);
    EXPECT_THAT(lines, ElementsAre("window InfoSpriteModalWindow \"New horse\" (shown, ignorable, icon horse)"));
    Ref<InfoSpriteModalWindow> ref(window);
    window->CloseThis();
    frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace ot::test
