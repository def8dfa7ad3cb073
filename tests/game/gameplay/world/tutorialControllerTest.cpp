/*
 * Checks that tutorial prompts raise their event channels once and only at their own level, that a
 * delayed prompt waits out its time, and that the newest controller becomes the shared instance.
 * Controllers are built by make, which wires them to channels looked up by name in the engine's
 * assets. Controllers made in one test therefore share those channels, while the check flags
 * belong to a single controller.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/world/tutorialController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class tutorialControllerTest : public EngineFixture {
protected:
    // The object stays inactive until the level and channels are set, so activation finds the
    // controller already wired.
    tutorialController& make(int level) {
        GameObject& obj = engine.createObject("Level" + std::to_string(level));
        obj.setActive(false);
        auto& tutorial = obj.addComponent<tutorialController>();
        tutorial.currentLevel = level;
        tutorial.PlayerMoveTutorial = &channel("PlayerMoveTutorial");
        tutorial.punchesTutorial = &channel("punchesTutorial");
        tutorial.autoFightTutorial = &channel("autoFightTutorial");
        tutorial.miniMapTutorial = &channel("miniMapTutorial");
        tutorial.sniperZoomTutorial2 = &channel("sniperZoomTutorial2");
        tutorial.flyingBoostTutorial = &channel("flyingBoostTutorial");
        obj.setActive(true);
        return tutorial;
    }
    GameEvent& channel(const std::string& name) { return engine.assets().getOrCreate<GameEvent>(name); }
};

TEST_F(tutorialControllerTest, EachPromptRaisesOnceAndOnlyAtItsLevel) {
    struct Prompt {
        void (tutorialController::*show)();
        const char* channel;
        bool tutorialController::*check;
        int level;
    };
    const Prompt prompts[] = {
        {&tutorialController::showPlayerMoveTut, "PlayerMoveTutorial", &tutorialController::playerMoveTutCheck, 0},
        {&tutorialController::showPunchesTut, "punchesTutorial", &tutorialController::punchesTutCheck, 0},
        {&tutorialController::showAutoFight, "autoFightTutorial", &tutorialController::autoFightTutCheck, 0},
        {&tutorialController::showMiniMapTut, "miniMapTutorial", &tutorialController::miniMapTutCheck, 2},
        {&tutorialController::showSniperZoomTut, "sniperZoomTutorial2", &tutorialController::sniperZoomTutCheck, 8},
        {&tutorialController::showFlyingBoostTut, "flyingBoostTutorial", &tutorialController::flyingBoostTutCheck,
         10},
    };
    // Level -1 belongs to no prompt, so all six must stay silent there.
    for (int level : {-1, 0, 2, 8, 10}) {
        tutorialController& tutorial = make(level);
        for (const Prompt& p : prompts) {
            SCOPED_TRACE(std::string(p.channel) + " at level " + std::to_string(level));
            // The channels outlive each pass of the level loop, so only the difference counts.
            // PlayerMoveTutorial, raised once at level 0, still reads 1 at level 2.
            const int before = channel(p.channel).timesRaised();
            (tutorial.*p.show)();
            (tutorial.*p.show)();
            // Two calls must give one raise at the prompt's level and none elsewhere:
            // showMiniMapTut adds 1 at level 2 and 0 at level 8.
            const bool gated = level == p.level;
            EXPECT_EQ(channel(p.channel).timesRaised() - before, gated ? 1 : 0);
            EXPECT_EQ(tutorial.*p.check, gated);
        }
        EXPECT_EQ(tutorial.nowShowAutoFightButton, level == 0);
    }
}

TEST_F(tutorialControllerTest, TheDelayedAutoFightPromptComesTwoSecondsLaterAtLevelZeroOnly) {
    tutorialController& first = make(0);
    tutorialController& third = make(2);
    first.showAutoFightTut(2.0f);
    third.showAutoFightTut(2.0f);
    // 1.95 seconds stops just short of the 2.0 delay and 0.1 more passes it, so the check does not
    // depend on the exact frame.
    seconds(1.95);
    EXPECT_EQ(channel("autoFightTutorial").timesRaised(), 0);
    seconds(0.1);
    // Both controllers raise the same channel, so a count of 1 also shows that the one at level 2
    // added nothing.
    EXPECT_EQ(channel("autoFightTutorial").timesRaised(), 1);
    EXPECT_TRUE(first.autoFightTutCheck);
    EXPECT_FALSE(third.autoFightTutCheck);
}

TEST_F(tutorialControllerTest, TheLatestCreatedIsTheInstanceAndAMessageWithoutAFeedIsOneLine) {
    make(0);
    tutorialController& latest = make(1);
    EXPECT_EQ(tutorialController::instance.get(), &latest);
    latest.showNotificationMsg("one");
    latest.showNotificationMsg("two");
    // Two messages without a feed leave one line, so the log is not filled by repeats.
    EXPECT_EQ(Log::count("no message feed"), 1u);
}

}  // namespace
}  // namespace ot::test
