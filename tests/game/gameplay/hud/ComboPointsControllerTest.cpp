/*
 * Exercises the heads-up display's wallet: a saved cash balance, a points total and a hit combo
 * that climbs through four classes. The fixture builds the wallet switched off, fills its fields
 * and switches it on; a first frame then loads and shows the balance. Hits come in directly
 * through hitHappens, or as damage text through the static createDamageTextParticle, which also
 * scores. Results are read from labels, bar, effects, preferences and the trace of show, update
 * and hide events. Combo tests step the clock, because both the bar fill and the combo's end
 * depend on time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/character/EnemyHealthBar.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Reads the stored balance at the moment the channel is raised.
class CashWitness : public IGameEventListener {
public:
    explicit CashWitness(PreferenceStore& prefs) : prefs_(prefs) {}
    // The default of -999 appears in the list if the event is raised while no Cash is stored.
    void OnEventRaised() override { seen.push_back(prefs_.getInt("Cash", -999)); }
    // Left empty because the fixture registers and unregisters the witness itself.
    void RegisterSelf() override {}
    void UnRegisterSelf() override {}
    std::vector<int> seen;

private:
    PreferenceStore& prefs_;
};

// Holds what outlives a single wallet: the cash event, its witness, the feedback manager with its
// class-up player, and the trace. Tests that build several wallets in a loop share these, so they
// clear the witness list or the log between cases where it matters.
class ComboPointsControllerTest : public EngineFixture {
protected:
    ComboPointsControllerTest() {
        cashUpdated.RegisterListener(witness);
        GameObject& effects = engine.createObject("Feedbacks");
        // The manager gets its pointsClassUp player before it is activated, in the same way as the
        // wallet below.
        effects.setActive(false);
        auto& manager = effects.addComponent<MMAllFeedBacksManager>();
        classUp = &engine.createObject("PointsClassUp", &effects).addComponent<FeedbackPlayer>();
        manager.pointsClassUp = classUp;
        effects.setActive(true);
    }
    // The event lives in the engine's assets, and the engine belongs to the base class, so it
    // outlives the witness. Without this call the event would keep a pointer to a destroyed
    // listener.
    ~ComboPointsControllerTest() override { cashUpdated.UnregisterListener(witness); }

    Text& label(const char* name, GameObject& parent, bool withTween = false) {
        GameObject& o = engine.createObject(name, &parent);
        if (withTween) {
            auto& tween = o.addComponent<TweenAnimation>();
            // With autoPlay off, a tween found playing later was started by the wallet and not by
            // the scene.
            tween.autoPlay = false;
        }
        return o.addComponent<Text>();
    }

    // A wallet whose fields are set before its creation step, as the scene sets them.
    ComboPointsController& makeWallet(int initialMultiplyer = 0) {
        GameObject& obj = engine.createObject("ComboPointsController");
        // Activation happens at the end, once every field is set; an active object could run the
        // creation step with null labels and an empty effect list.
        obj.setActive(false);
        auto& w = obj.addComponent<ComboPointsController>();
        w.hitText = &label("HitText", obj);
        w.classesText = &label("ClassesText", obj, true);
        w.currentPoints = &label("CurrentPoints", obj);
        w.totalPoints = &label("TotalPoints", obj, true);
        w.totalCash = &label("TotalCash", obj);
        w.totalKills = &label("TotalKills", obj, true);
        GameObject& bar = engine.createObject("Bar", &obj);
        w.barSlide = &bar.addComponent<Slider>();
        GameObject& area = engine.createObject("Fill Area", &bar);
        // The wallet gets no field for this image, only the slider two levels above it, yet its
        // colour is expected to follow the class. The object names and the nesting are therefore
        // part of the setup.
        barColour = &engine.createObject("Fill", &area).addComponent<Image>();
        // A second image, separate from the slider's own, whose fill amount shows progress within
        // a class. It starts at 0 so the first hit has a known base.
        Image& fill = engine.createObject("BarFill", &obj).addComponent<Image>();
        fill.setFillAmount(0.0f);
        w.barFillImg = &fill;
        // One effect per class, with the list index equal to the class number. All start off, so
        // an active one was switched on by a hit.
        for (int i = 0; i < 4; ++i) {
            GameObject& effect = engine.createObject("Effect" + std::to_string(i), &obj);
            effect.setActive(false);
            w.classesEffectList.push_back(&effect);
        }
        w.cashUpdatedEvent = &cashUpdated;
        // Stands for a multiplier saved in the scene; it matters for the first damage hit, which
        // scores with it before class 0 replaces it.
        w.pointsMultiplyer = initialMultiplyer;
        // The three listeners write to one list, so a test can compare the order of events as well
        // as their number.
        w.pointsShowEvent.addListener([this] { trace.push_back("show"); });
        w.pointsHideEvent.addListener([this] { trace.push_back("hide"); });
        w.hitTextUpdateEvent.addListener([this] { trace.push_back("update"); });
        obj.setActive(true);
        return w;
    }

    // Joins the indexes of the active effects into one string. "1" means that only the second is
    // on, while "01" would reveal that the previous class was not switched off.
    static std::string activeEffects(const ComboPointsController& w) {
        std::string out;
        for (std::size_t i = 0; i < w.classesEffectList.size(); ++i) {
            if (w.classesEffectList[i]->activeSelf()) out += std::to_string(i);
        }
        return out;
    }

    // Lets the clock run after the hit, so the bar's tween can move; with a gap of 0.6 s or more
    // the tests find the fill settled.
    void hitAndWait(ComboPointsController& w, double gap) {
        w.hitHappens();
        seconds(gap);
    }

    GameEvent& cashUpdated = engine.assets().getOrCreate<GameEvent>("cashUpdatedEvent");
    CashWitness witness{engine.prefs()};
    FeedbackPlayer* classUp = nullptr;
    Image* barColour = nullptr;
    std::vector<std::string> trace;
};

// ---- the wallet ----

TEST_F(ComboPointsControllerTest, FirstFrameShowsRaisesAndWritesBackTheBalance) {
    struct Case {
        const char* what;
        bool stored;
        int cash;
        const char* label;
    };
    const Case cases[] = {{"no Cash", false, 0, "0 $"}, {"Cash 250", true, 250, "250 $"}, {"debt", true, -40, "-40 $"}};
    for (const Case& c : cases) {
        engine.prefs().deleteAll();
        witness.seen.clear();
        if (c.stored) engine.prefs().setInt("Cash", c.cash);
        ComboPointsController& w = makeWallet();
        frames(1);
        EXPECT_EQ(w.totalCash->text(), c.label) << c.what;
        // Comparing the whole list also checks the count: a second raise would add an element and
        // fail.
        EXPECT_EQ(witness.seen, std::vector<int>{c.cash}) << c.what;
        EXPECT_TRUE(engine.prefs().hasKey("Cash")) << c.what;
        // The default of -1 differs from all three balances, so a missing key cannot pass as a
        // result.
        EXPECT_EQ(engine.prefs().getInt("Cash", -1), c.cash) << c.what;
        // Each case removes its wallet and lets a frame pass, so the next one starts without it.
        engine.destroy(&w.gameObject());
        frames(1);
    }
}

TEST_F(ComboPointsControllerTest, SpendingBeyondTheBalanceLeavesADebtShownAndStored) {
    engine.prefs().setInt("Cash", 250);
    ComboPointsController& w = makeWallet();
    frames(1);
    // 250 - 2000 gives -1750: the balance is not held at zero and the payment is not refused.
    w.addCash(-2000);
    EXPECT_EQ(w.cash, -1750);
    EXPECT_EQ(w.totalCash->text(), "-1750 $");
    EXPECT_EQ(engine.prefs().getInt("Cash"), -1750);
}

// The saved balance has to be loaded before the first frame. A wallet still at 0 would store 100
// here and lose the 500.
TEST_F(ComboPointsControllerTest, APaymentBeforeTheFirstFrameAddsToTheSavedBalance) {
    engine.prefs().setInt("Cash", 500);
    ComboPointsController& w = makeWallet();
    w.addCash(100);  // another component's creation step pays before the wallet's first frame
    EXPECT_EQ(engine.prefs().getInt("Cash"), 600);
    frames(1);
    // Still 600: the first frame neither loads the old 500 again nor adds the payment twice.
    EXPECT_EQ(w.cash, 600);
    EXPECT_EQ(w.totalCash->text(), "600 $");
}

// Each change must be in the store when the event goes out. Raising first would let the witness
// read 0 and 75 in place of 75 and 50.
TEST_F(ComboPointsControllerTest, TheBalanceIsStoredBeforeListenersHear) {
    ComboPointsController& w = makeWallet();
    frames(1);
    // Drops the entry made by the first frame's own raise.
    witness.seen.clear();
    w.addCash(75);
    w.addCash(-25);
    EXPECT_EQ(witness.seen, (std::vector<int>{75, 50}));
}

// Sums outside the int range stop at its nearest end. kIntMax - 5 + 10 would be 5 too high and
// gives kIntMax, while kIntMax + kIntMin is -1, fits, and must come out exact. A plain int
// addition would overflow in three of the cases, which is undefined in C++.
TEST_F(ComboPointsControllerTest, CashAndPointsStayInsideTheThirtyTwoBitRange) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    const Case cases[] = {
        {kIntMax - 5, 10, kIntMax},
        {kIntMin + 5, -10, kIntMin},
        {kIntMax, kIntMin, -1},
        {kIntMin, -1, kIntMin},
        {100, -100, 0},
    };
    for (const Case& c : cases) {
        engine.prefs().setInt("Cash", c.start);
        ComboPointsController& w = makeWallet();
        frames(1);
        w.addCash(c.add);
        EXPECT_EQ(w.cash, c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(engine.prefs().getInt("Cash"), c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(w.totalCash->text(), std::to_string(c.expected) + " $");

        // Points have no stored start value, so the field is set directly before the same sum is
        // tried.
        w.points = c.start;
        w.addPoints(c.add);
        EXPECT_EQ(w.points, c.expected) << c.start << " + " << c.add;
        EXPECT_EQ(w.totalPoints->text(), "Pts: " + std::to_string(c.expected));
        engine.destroy(&w.gameObject());
        frames(1);
    }
}

// Cash may sit in the store as a float or a string. A readable number is kept, rounded and limited
// to the int range: 250.6 gives 251 and 1e20 gives kIntMax. Text without a number gives 0. Each
// case logs what was found.
TEST_F(ComboPointsControllerTest, ACashOfAnotherKindIsRecoveredWhenItHoldsANumber) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> store;
        int cash;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"decimal", [](PreferenceStore& p) { p.setFloat("Cash", 250.6f); }, 251, "is a decimal number"},
        {"huge decimal", [](PreferenceStore& p) { p.setFloat("Cash", 1e20f); }, kIntMax, "is a decimal number"},
        {"numeric text", [](PreferenceStore& p) { p.setString("Cash", "120"); }, 120, "is a text"},
        {"junk text", [](PreferenceStore& p) { p.setString("Cash", "lots"); }, 0, "is not a number"},
    };
    for (const Case& c : cases) {
        Log::clear();
        engine.prefs().deleteAll();
        c.store(engine.prefs());
        ComboPointsController& w = makeWallet();
        frames(1);
        EXPECT_EQ(w.cash, c.cash) << c.what;
        // The store must now answer as an int, so the first frame has replaced the entry of the
        // other kind.
        EXPECT_EQ(engine.prefs().getInt("Cash", -1), c.cash) << c.what;
        EXPECT_TRUE(Log::contains(c.logged)) << c.what;
        engine.destroy(&w.gameObject());
        frames(1);
    }
}

// ---- the combo ----

TEST_F(ComboPointsControllerTest, FourSpacedHitsFillTheBarInClassZeroAndTheFifthEntersClassOne) {
    ComboPointsController& w = makeWallet();
    frames(1);
    // Kept for comparison, since class 0 paints the bar white but must not touch the label.
    const Color before = w.classesText->color;
    const float fills[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        hitAndWait(w, 1.0);
        EXPECT_EQ(w.hitText->text(), std::to_string(i + 1));
        EXPECT_EQ(w.currentPoints->text(), "+500 pts");
        EXPECT_NEAR(w.barFillImg->fillAmount(), fills[i], 1e-4f) << "hit " << i + 1;
    }
    EXPECT_EQ(w.pointsMultiplyer, 500);
    EXPECT_EQ(activeEffects(w), "0");
    EXPECT_EQ(barColour->color, Color::white());
    EXPECT_EQ(w.classesText->color, before);  // class 0 leaves the label's colour alone
    // Entering class 0 is no promotion, so the class-up feedback stays silent until the fifth hit.
    EXPECT_EQ(classUp->playCount(), 0);
    // Only the hit that opens a combo shows the display; the three after it update the text.
    EXPECT_EQ(trace, (std::vector<std::string>{"show", "update", "update", "update"}));

    w.hitHappens();
    EXPECT_EQ(w.currentPoints->text(), "+1000 pts");
    EXPECT_EQ(w.classesText->color, Color::green());
    EXPECT_EQ(barColour->color, Color::green());
    EXPECT_EQ(activeEffects(w), "1");
    EXPECT_EQ(classUp->playCount(), 1);
    // Read before any time passes: the new class empties the bar at once, and only then does the
    // tween carry it to the fifth hit's quarter.
    EXPECT_FLOAT_EQ(w.barFillImg->fillAmount(), 0.0f);
    seconds(1.0);
    EXPECT_NEAR(w.barFillImg->fillAmount(), 0.25f, 1e-4f);
}

// Visits the first hit of each class: 1, 5, 9 and 13. The bar's colour, the multiplier, the single
// active effect and the count of class-up sounds must change together.
TEST_F(ComboPointsControllerTest, EachFourthHitClimbsAClassUpToTheThird) {
    ComboPointsController& w = makeWallet();
    frames(1);
    struct Entry {
        int hit;
        const char* text;
        int multiplyer;
        Color colour;
        int classUps;
    };
    const Color yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    const Entry entries[] = {
        {1, "+500 pts", 500, Color::white(), 0},
        {5, "+1000 pts", 1000, Color::green(), 1},
        {9, "+1500 pts", 1500, yellow, 2},
        {13, "+2000 pts", 2000, Color::red(), 3},
    };
    int hit = 0;
    for (const Entry& e : entries) {
        // Hits continue from the previous entry, so all four rows belong to one combo; 0.6 s
        // between hits is well inside the 4 s limit.
        while (hit < e.hit) {
            hitAndWait(w, 0.6);
            ++hit;
        }
        const int classIndex = (e.hit - 1) / 4;
        EXPECT_EQ(w.currentPoints->text(), e.text) << "hit " << e.hit;
        EXPECT_EQ(w.pointsMultiplyer, e.multiplyer) << "hit " << e.hit;
        EXPECT_EQ(barColour->color, e.colour) << "hit " << e.hit;
        EXPECT_EQ(activeEffects(w), std::to_string(classIndex)) << "hit " << e.hit;
        EXPECT_EQ(classUp->playCount(), e.classUps) << "hit " << e.hit;
        // Class 0 is left out because it does not colour the label.
        if (classIndex > 0) {
            EXPECT_EQ(w.classesText->color, e.colour) << "hit " << e.hit;
        }
    }
    // From the 13th hit on the class stays and the fill keeps climbing.
    hitAndWait(w, 0.6);
    hitAndWait(w, 0.6);
    hitAndWait(w, 0.6);
    hitAndWait(w, 0.6);
    hitAndWait(w, 0.6);
    // 13 + 5 hits make 18. By the four-hit rule hit 17 would start a class 4, but there are only
    // four classes, so class 3 stays and no further class-up plays.
    EXPECT_EQ(w.hitText->text(), "18");
    EXPECT_EQ(w.currentPoints->text(), "+2000 pts");
    EXPECT_EQ(classUp->playCount(), 3);
    EXPECT_NEAR(w.barFillImg->fillAmount(), 1.0f, 1e-4f);  // an image's fill stops at 1
}

// Each hit restarts the 4 s wait. After the seventh hit, 3.95 s still keep the count, and another
// 0.1 s makes 4.05 s and ends the combo.
TEST_F(ComboPointsControllerTest, TheComboClearsFourSecondsAfterTheLastHit) {
    ComboPointsController& w = makeWallet();
    frames(1);
    for (int i = 0; i < 5; ++i) hitAndWait(w, 0.6);
    w.hitHappens();
    seconds(3.9);
    EXPECT_EQ(w.hitsCounter, 6);  // 3.9 s keeps the combo
    w.hitHappens();
    // Cleared after the last hit, so the list holds only what the time-out itself raises.
    trace.clear();
    seconds(3.95);
    EXPECT_EQ(w.hitsCounter, 7);
    seconds(0.1);
    EXPECT_EQ(trace, std::vector<std::string>{"hide"});
    // The time-out resets the counter, its label and the slider, but not the multiplier. The
    // leftover multiplier has an effect on the first damage hit of the next combo.
    EXPECT_EQ(w.hitsCounter, 0);
    EXPECT_EQ(w.hitText->text(), "0");
    EXPECT_FLOAT_EQ(w.barSlide->value(), 0.0f);
    // What the class painted stays until the next hit enters class 0.
    EXPECT_EQ(w.currentPoints->text(), "+1000 pts");
    EXPECT_EQ(activeEffects(w), "1");
    EXPECT_EQ(w.pointsMultiplyer, 1000);

    trace.clear();
    w.hitHappens();
    // The counter is back at 0, so this hit opens a combo and raises show instead of update.
    EXPECT_EQ(trace, std::vector<std::string>{"show"});
    EXPECT_EQ(w.currentPoints->text(), "+500 pts");
    EXPECT_EQ(activeEffects(w), "0");
    EXPECT_EQ(barColour->color, Color::white());
}

// After 0.1 s the first fill is still short of 0.25. The second hit builds on the fill reached by
// then, so the bar settles above 0.25 but below the 0.5 of two spaced hits.
TEST_F(ComboPointsControllerTest, HitsCloserThanTheFillTweenLeaveTheBarLower) {
    ComboPointsController& w = makeWallet();
    frames(1);
    w.hitHappens();
    seconds(0.1);
    w.hitHappens();
    seconds(1.0);
    const float fill = w.barFillImg->fillAmount();
    EXPECT_GT(fill, 0.25f);
    EXPECT_LT(fill, 0.5f);
}

// ---- hits from the enemy health bar ----

TEST_F(ComboPointsControllerTest, DamageHitsScoreThePreviousMultiplierPlusTheCountersDamage) {
    ComboPointsController& w = makeWallet(50);
    frames(1);
    // The leading zero is padding: "07" counts as 7.
    ComboPointsController::createDamageTextParticle("07");
    EXPECT_EQ(w.points, 50 + 7);  // the scene's multiplier, before class 0 was entered
    EXPECT_EQ(w.totalPoints->text(), "Pts: 57");
    seconds(0.6);
    ComboPointsController::createDamageTextParticle("10");
    ComboPointsController::createDamageTextParticle("25");  // accumulated on one enemy: 10, then 25
    EXPECT_EQ(w.points, 57 + 510 + 525);
    seconds(0.6);
    ComboPointsController::createDamageTextParticle("05");
    const int beforeFifth = w.points;
    ComboPointsController::createDamageTextParticle("05");  // the 5th enters class 1 but scores 500
    EXPECT_EQ(w.points, beforeFifth + 505);
    ComboPointsController::createDamageTextParticle("05");
    EXPECT_EQ(w.points, beforeFifth + 505 + 1005);
    EXPECT_EQ(w.hitsCounter, 6);
}

// The scene wires each enemy's bar to the wallet by name, with the counter text as argument.
TEST_F(ComboPointsControllerTest, AnEnemyHealthBarsWiredEventScoresTheAccumulatedDamage) {
    ComboPointsController& w = makeWallet();
    frames(1);
    GameObject& enemy = engine.createObject("Thug");
    EnemyMeleeAI& ai = enemy.addComponent<EnemyMeleeAI>();
    EnemyHealthBar& bar = engine.createObject("HealthBar", &enemy).addComponent<EnemyHealthBar>();
    ASSERT_TRUE(bar.onDamageRecorded.wire(w, "createDamageTextParticle"));
    // The bar passes its running total, not the single blow: 7, then 7 + 300 = 307. The first hit
    // has the multiplier 0 and the second 500, so the points are 7 + 807 = 814.
    ai.takeDamageAmount(7.0f);
    ai.takeDamageAmount(300.0f);
    EXPECT_EQ(w.hitsCounter, 2);
    EXPECT_EQ(w.points, 7 + 500 + 307);
}

// Thirteen hits end in class 3 with 2000, and the time-out leaves that value alone. The next
// combo's first hit therefore scores 2000 + 12, and entering class 0 then sets the multiplier to
// 500.
TEST_F(ComboPointsControllerTest, ALaterComboStartsWithTheMultiplierThePreviousEndedWith) {
    ComboPointsController& w = makeWallet();
    frames(1);
    for (int i = 0; i < 13; ++i) hitAndWait(w, 0.3);
    seconds(4.1);
    ASSERT_EQ(w.hitsCounter, 0);
    const int before = w.points;
    ComboPointsController::createDamageTextParticle("12");
    EXPECT_EQ(w.points, before + 2012);
    EXPECT_EQ(w.pointsMultiplyer, 500);
}

// The text is checked as a whole before anything is counted, so "07 Fire" is refused despite its
// leading digits, and a refused text does not open a combo.
TEST_F(ComboPointsControllerTest, ACounterThatIsNotAWholeNumberIsNeitherCountedNorScored) {
    ComboPointsController& w = makeWallet();
    frames(1);
    for (const char* text : {"07 Fire", "", "  ", "1.5", "x"}) {
        Log::clear();
        ComboPointsController::createDamageTextParticle(text);
        EXPECT_EQ(w.hitsCounter, 0) << text;
        EXPECT_EQ(w.points, 0) << text;
        EXPECT_TRUE(Log::contains("is not a whole number")) << text;
    }
    // All digits, so it is a whole number and counts as a hit; its size is limited to kIntMax, and
    // the first multiplier of 0 adds nothing.
    ComboPointsController::createDamageTextParticle("99999999999999999999");
    EXPECT_EQ(w.hitsCounter, 1);
    EXPECT_EQ(w.points, kIntMax);  // kept at the top of the range, not wrapped
}

// With no wallet built, the static entry point must end in one log line instead of using a null
// instance.
TEST_F(ComboPointsControllerTest, DamageWithoutAWalletIsOneLine) {
    ComboPointsController::createDamageTextParticle("10");
    EXPECT_EQ(Log::count("ComboPointsController instance not found"), 1u);
}

TEST_F(ComboPointsControllerTest, PointsAndKillsRestartTheirLabelsTweens) {
    ComboPointsController& w = makeWallet();
    frames(1);
    w.addPoints(40);
    EXPECT_EQ(w.totalPoints->text(), "Pts: 40");
    EXPECT_TRUE(w.totalPoints->getComponent<TweenAnimation>()->isPlaying());
    w.addKills(3, 10);
    EXPECT_EQ(w.totalKills->text(), "Kills: 3/10");
    EXPECT_TRUE(w.totalKills->getComponent<TweenAnimation>()->isPlaying());
}

// The combo part appears only while a combo runs. Five hits of 10 score 0 + 10 and then four times
// 500 + 10, which makes 2050; the line already names class 1 and its 1000, although no hit has
// scored with it yet.
TEST_F(ComboPointsControllerTest, ScreenLineShowsWalletPointsAndCombo) {
    engine.prefs().setInt("Cash", 120);
    ComboPointsController& w = makeWallet();
    frames(1);
    std::vector<std::string> lines;
    w.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"wallet 120 $ | points 0"});
    for (int i = 0; i < 5; ++i) ComboPointsController::createDamageTextParticle("10");
    lines.clear();
    w.describeScreen(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"wallet 120 $ | points 2050 | combo 5 hits, class 1 (+1000 pts)"});
}

}  // namespace
}  // namespace ot::test
