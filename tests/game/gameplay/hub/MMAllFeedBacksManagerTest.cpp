/*
 * Exercises the scene-wide feedback manager: the time scale it sets and the static, name-based
 * route to its feedback players. Each test calls makeManager, which builds the manager on a
 * switched-off object with two roles filled and then switches it on. After that the static
 * instance is set, and playFeedback goes through it. Failures are checked as log lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class MMAllFeedBacksManagerTest : public EngineFixture {
protected:
    MMAllFeedBacksManager& makeManager() {
        GameObject& obj = engine.createObject("Feedbacks");
        // The object is off while its fields are filled, so activation finds both players in
        // place.
        obj.setActive(false);
        auto& manager = obj.addComponent<MMAllFeedBacksManager>();
        manager.notificationSound = &engine.createObject("Notification", &obj).addComponent<FeedbackPlayer>();
        manager.Dash = &engine.createObject("Dash", &obj).addComponent<FeedbackPlayer>();
        obj.setActive(true);
        return manager;
    }
};

TEST_F(MMAllFeedBacksManagerTest, SceneStartPutsTheTimeScaleBackToOne) {
    engine.clock().setTimeScale(0.2f);
    // The 0.2 is in force for a frame before a manager exists, so the later 1.0 can only come from
    // the manager's start.
    frames(1);
    MMAllFeedBacksManager& manager = makeManager();
    EXPECT_EQ(MMAllFeedBacksManager::instance.get(), &manager);
    frames(2);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
}

TEST_F(MMAllFeedBacksManagerTest, SetTimeScaleTakesValuesBelowZeroAsZeroWithOneLine) {
    MMAllFeedBacksManager& manager = makeManager();
    frames(1);
    struct Case {
        float given;
        float scale;
    };
    // -1 is stored as 0 and logs a line, while 0 itself logs nothing; 2 passes through unchanged.
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 2.0f}}) {
        Log::clear();
        manager.setTimeScale(c.given);
        EXPECT_EQ(engine.clock().timeScale(), c.scale) << c.given;
        EXPECT_EQ(Log::size(), c.given < 0.0f ? 1u : 0u) << c.given;
    }
}

TEST_F(MMAllFeedBacksManagerTest, PlayFeedbackFiresTheRolesPlayerOnce) {
    MMAllFeedBacksManager& manager = makeManager();
    // No frame has run yet, so the instance must already be set by the activation in makeManager.
    MMAllFeedBacksManager::playFeedback("notificationSound");
    MMAllFeedBacksManager::playFeedback("Dash");
    MMAllFeedBacksManager::playFeedback("Dash");
    EXPECT_EQ(manager.notificationSound->playCount(), 1);
    EXPECT_EQ(manager.Dash->playCount(), 2);
    EXPECT_EQ(manager.feedbackFor("Dash"), manager.Dash.get());
    EXPECT_EQ(manager.feedbackFor("healthUp"), nullptr);
}

TEST_F(MMAllFeedBacksManagerTest, FeedbackThatCannotBeFoundIsOneLogLine) {
    // The instance is static, so it is emptied first to be sure that the call finds none.
    MMAllFeedBacksManager::instance.reset();
    MMAllFeedBacksManager::playFeedback("Dash");
    EXPECT_EQ(Log::count("MMAllFeedBacksManager instance not found"), 1u);
    makeManager();
    // healthUp is a known role left empty by makeManager, whereas superKick is no role at all;
    // each has its own message.
    MMAllFeedBacksManager::playFeedback("healthUp");
    EXPECT_EQ(Log::count("no feedback player set for healthUp"), 1u);
    MMAllFeedBacksManager::playFeedback("superKick");
    EXPECT_EQ(Log::count("no feedback role named superKick"), 1u);
}

}  // namespace
}  // namespace ot::test
