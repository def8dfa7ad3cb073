/*
 * Steps the horse stamina and horse lives components through game time and checks the values,
 * buttons, bar, label and log lines they leave. Each fixture adds its component to an inactive
 * object, assigns the references and then activates it, so start-up code finds them set. The
 * stamina tests see sprint events through a probe that writes to the shared trace, while the lives
 * tests call TakeHit directly.
 */
#include <gtest/gtest.h>

#include "engine/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/horses/PlayerHorseHealthController.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "platform/animal/BoolEvent.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class PlayerHorseStaminaControllerTest : public EngineFixture {
protected:
    PlayerHorseStaminaControllerTest() {
        sprint.onRaised.wire(horse, "takeBool");
        make();
        // Forgets what set-up may have recorded, so the joined trace holds just the raises a test
        // causes.
        trace.clear();
    }

    // A fresh controller, as a scene load makes it.
    PlayerHorseStaminaController& make() {
        if (stamina) engine.destroy(&stamina->gameObject());
        // Lets the destruction take effect before the next controller is built on the same bar and
        // buttons.
        frames(1);
        GameObject& object = engine.createObject("Stamina");
        object.setActive(false);
        stamina = &object.addComponent<PlayerHorseStaminaController>();
        stamina->setSprint = &sprint;
        stamina->staminaSlider = &bar;
        stamina->sprintOnButton = &on;
        stamina->sprintOffButton = &off;
        object.setActive(true);
        frames(1);
        return *stamina;
    }

    BoolEvent sprint{"setSprint"};
    Probe& horse = probeObject("Horse");
    Slider& bar = engine.createObject("Bar").addComponent<Slider>();
    GameObject& on = engine.createObject("SprintOn");
    GameObject& off = engine.createObject("SprintOff");
    PlayerHorseStaminaController* stamina = nullptr;
};

TEST_F(PlayerHorseStaminaControllerTest, FiveSecondsOfSprintEmptyTheBarAndTenMoreFillIt) {
    stamina->startSprint();
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    stamina->setIsMoving(true);
    // A full 100 drains at 20 per second: 4.9 s use 98 and leave 2. The tolerance exceeds the 0.33
    // that one frame of 1/60 s would drain.
    seconds(4.9);
    EXPECT_TRUE(stamina->isSprinting);
    EXPECT_NEAR(stamina->currentStamina, 2.0f, 0.4f);
    // The extra frame absorbs rounding in the summed steps, so the bar has surely run out. The
    // controller then ends the sprint itself; stopSprint is not called here.
    seconds(0.1 + kFrame);
    EXPECT_FALSE(stamina->isSprinting);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(trace.joined(), "Horse:bool=true Horse:bool=false");
    // Refilling runs at 10 per second, so 9.8 s end just short of 100. The exact match afterwards
    // shows that the value stops at the maximum.
    seconds(9.8);
    EXPECT_LT(stamina->currentStamina, 100.0f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(stamina->currentStamina, 100.0f);
    EXPECT_FLOAT_EQ(bar.value(), 100.0f);
}

TEST_F(PlayerHorseStaminaControllerTest, ASprintStandingStillRefillsAndTheInfiniteSprintFreezesTheBar) {
    stamina->currentStamina = 50.0f;
    stamina->startSprint();
    seconds(1.0);
    EXPECT_NEAR(stamina->currentStamina, 60.0f, 0.2f);

    stamina->setIsMoving(true);
    stamina->infiniteSprint = true;
    const float frozen = stamina->currentStamina;
    // Moving for 2 s would normally drain 40, and resting for 2 s would give back 20. With the
    // flag set, neither happens.
    seconds(2.0);
    stamina->setIsMoving(false);
    stamina->stopSprint();
    seconds(2.0);
    EXPECT_FLOAT_EQ(stamina->currentStamina, frozen);
    EXPECT_FLOAT_EQ(bar.value(), frozen);
}

TEST_F(PlayerHorseStaminaControllerTest, UpgradesRaiseTheStoredMaximumButNotTheBar) {
    // Three upgrades of 5 turn 100 into 115.
    for (int i = 0; i < 3; ++i) stamina->IncreaseStamina();
    EXPECT_FLOAT_EQ(stamina->maxStamina, 115.0f);
    EXPECT_FLOAT_EQ(bar.maxValue(), 115.0f);
    EXPECT_FLOAT_EQ(stamina->currentStamina, 100.0f);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat(PlayerHorseStaminaController::kMaxStaminaKey), 115.0f);

    // The new controller reads the stored maximum and starts full at 115.
    make();
    EXPECT_FLOAT_EQ(stamina->maxStamina, 115.0f);
    EXPECT_FLOAT_EQ(stamina->currentStamina, 115.0f);
    EXPECT_FLOAT_EQ(bar.maxValue(), 115.0f);
}

TEST_F(PlayerHorseStaminaControllerTest, WithoutTheSprintEventTheButtonsStillSwitchAndOneLineSaysSo) {
    stamina->setSprint = nullptr;
    stamina->startSprint();
    stamina->stopSprint();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_EQ(trace.joined(), "");
    int lines = 0;
    // Adds 1 for each matching line; two calls without the event must give one line, not two.
    for (const LogLine& line : Log::lines()) lines += line.text.find("no sprint event") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

class PlayerHorseHealthControllerTest : public EngineFixture {
protected:
    PlayerHorseHealthControllerTest() {
        GameObject& object = engine.createObject("HorseLives");
        object.setActive(false);
        lives = &object.addComponent<PlayerHorseHealthController>();
        lives->livesText = &text;
        object.setActive(true);
        frames(1);
    }
    Text& text = engine.createObject("LivesText").addComponent<Text>();
    PlayerHorseHealthController* lives = nullptr;
};

TEST_F(PlayerHorseHealthControllerTest, OneHeartPerLifeAndNothingAfterTheLast) {
    EXPECT_EQ(text.text(), "Lives: \u2764\u2764\u2764");
    const char* after[] = {"Lives: \u2764\u2764", "Lives: \u2764", "Lives: "};
    for (int hit = 0; hit < 3; ++hit) {
        lives->TakeHit();
        EXPECT_EQ(text.text(), after[hit]);
        EXPECT_TRUE(Log::contains("Horse hit! Lives left: " + std::to_string(2 - hit)));
    }
    EXPECT_TRUE(Log::contains("Horse is dead!"));
    // Comparing the whole log size shows that a hit at zero lives writes nothing at all.
    const std::size_t logged = Log::lines().size();
    lives->TakeHit();
    EXPECT_EQ(lives->lives(), 0);
    EXPECT_EQ(Log::lines().size(), logged);
    EXPECT_EQ(text.text(), "Lives: ");
}

}  // namespace
}  // namespace ot::test
