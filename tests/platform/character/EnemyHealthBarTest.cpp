/*
 * Checks that a health bar placed under an enemy follows the damage that enemy takes. Hits go in
 * through the enemy's takeDamage; the bar hears of them, writes its slider and its running
 * counter, and only then reports the counter text. The counter keeps adding up until a quiet spell
 * clears it.
 */
#include "platform/character/EnemyHealthBar.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/character/EnemyMeleeAI.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class EnemyHealthBarTest : public EngineFixture {
protected:
    EnemyHealthBarTest() {
        bar.healthSlider = &barObject.addComponent<Slider>();
        bar.damageCounter = &barObject.addComponent<Text>();
        bar.onDamageRecorded.wire(scene, "takeText");
        trace.clear();
    }

    Probe& scene = probeObject("Combo");
    GameObject& enemy = engine.createObject("Thug");
    EnemyMeleeAI& ai = enemy.addComponent<EnemyMeleeAI>();
    // The enemy and its AI have to exist before the bar, which looks for an enemy above it as it
    // is added: a bar without one logs its message at once.
    GameObject& barObject = engine.createObject("HealthBar", &enemy);
    EnemyHealthBar& bar = barObject.addComponent<EnemyHealthBar>();

    void hit(float damage, std::string type = "") {
        DamageRecord r;
        r.damage = damage;
        r.damageType = std::move(type);
        ai.takeDamage(r);
    }
};

TEST(EnemyHealthBarCounterTest, ReadsAsAWholeNumberOfAtLeastTwoDigits) {
    struct Case {
        float damage;
        const char* text;
    };
    // Damage is rounded to the nearest whole number (99.6 gives 100, 7.4 gives 7), then padded
    // with a zero to two digits. Longer numbers are not cut.
    for (const Case c : {Case{0.0f, "00"}, Case{7.0f, "07"}, Case{10.0f, "10"}, Case{99.6f, "100"}, Case{300.0f, "300"},
                         Case{1234.0f, "1234"}, Case{7.4f, "07"}}) {
        EXPECT_EQ(EnemyHealthBar::counterTextFor(c.damage), c.text) << c.damage;
    }
}

TEST_F(EnemyHealthBarTest, EachHitAddsToTheCounterAndReportsItAfterTheBarIsWritten) {
    std::string seenByListener;
    float sliderSeen = -1.0f;
    // Reads the bar from inside the event, so the values captured show what had been written by
    // the time listeners ran.
    bar.onDamageRecorded.addListener([&](const Value&) {
        seenByListener = bar.damageCounter->text();
        sliderSeen = bar.healthSlider->value();
    });
    hit(10.0f);
    hit(15.0f);
    EXPECT_EQ(trace.joined(), "Combo:text=10 Combo:text=25");  // accumulated, not the last hit's
    EXPECT_EQ(seenByListener, "25");
    // Two hits of 10 and 15 leave 75 of 100 health.
    EXPECT_FLOAT_EQ(sliderSeen, 0.75f);
    EXPECT_EQ(bar.damageCounter->text(), "25");
}

TEST_F(EnemyHealthBarTest, TheCounterClearsAWhileAfterTheLastHit) {
    bar.counterClearSeconds = 3.0f;
    hit(7.0f);
    seconds(2.0);
    hit(7.0f);
    // 4.5 s after the first hit but only 2.5 s after the second, so the counter stays: each hit
    // starts the 3 s again. One more second makes 3.5 and clears it.
    seconds(2.5);
    EXPECT_EQ(bar.counterText(), "14");
    seconds(1.0);
    EXPECT_EQ(bar.counterText(), "");
    EXPECT_EQ(bar.damageCounter->text(), "");
    // Counting starts afresh: 300, not 314.
    hit(300.0f);
    EXPECT_EQ(bar.counterText(), "300");
}

TEST_F(EnemyHealthBarTest, AppendsTheDamageTypeWhenAsked) {
    bar.appendDamageType = true;
    hit(5.0f, "Fire");
    // A hit without a type adds no suffix, and the earlier "Fire" does not stick, though its 5
    // still counts towards the 10.
    hit(5.0f);
    EXPECT_EQ(trace.joined(), "Combo:text=05 Fire Combo:text=10");
}

TEST_F(EnemyHealthBarTest, ABarWithNoEnemyAboveItSaysSoAndRecordsNothing) {
    GameObject& lone = engine.createObject("LoneBar");
    lone.addComponent<EnemyHealthBar>();
    EXPECT_TRUE(Log::contains("no enemy on LoneBar"));
    // Removed with its enemy still alive, it stops listening.
    engine.destroy(&barObject);
    frames(1);
    trace.clear();
    hit(10.0f);
    EXPECT_EQ(trace.joined(), "");
}

}  // namespace
}  // namespace ot::test
