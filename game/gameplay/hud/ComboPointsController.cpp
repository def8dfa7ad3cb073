/*
 * Keeps a cash balance in the preference store and a running hit combo, and writes both to HUD
 * labels. A hit enters through createDamageTextParticle, which parses the damage text, lets
 * hitHappens count the hit and perhaps enter a class, then gives addPoints the sum of class base
 * and damage. hitHappens books clearCounter by name and rebooks it on each hit, so the combo ends
 * once hits stop coming. Cash takes a separate path through addCash, which updates the label,
 * saves, then raises the event. The static entry works on `instance`, set in awake; without one a
 * hit is dropped with a warning.
 */
#include "game/gameplay/hud/ComboPointsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TweenManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"

namespace {

// `multiplyer` is added to a hit's damage, not multiplied with it: with 500 in force, a counter of
// 25 scores 525.
struct ComboClass {
    const char* pointsText;
    std::int32_t multiplyer;
    ot::Color color;
};

// Entered when the hits counted so far reach 0, 4, 8 and 12.
constexpr ComboClass kClasses[ComboPointsController::kClassCount] = {
    {"+500 pts", 500, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"+1000 pts", 1000, {0.0f, 1.0f, 0.0f, 1.0f}},
    {"+1500 pts", 1500, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
    {"+2000 pts", 2000, {1.0f, 0.0f, 0.0f, 1.0f}},
};

constexpr const char* kFillAreaName = "Fill Area";

// Callers add two 32-bit values in 64 bits, which cannot overflow, and clamp the sum here:
// 2147483600 + 100 becomes 2147483647.
std::int32_t keptIn32Bits(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}

// The counter's number, or nothing when the text is not a whole decimal number. Blanks around it
// are allowed; a number beyond the 32-bit range is kept at its end.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
    // An empty or all-blank text has no first character to point at, so it leaves here before
    // `begin` is dereferenced.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    bool negative = false;
    // from_chars does not accept a leading plus, so the sign is consumed by hand and applied to
    // the result afterwards.
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    // A sign with nothing after it is not a number.
    if (begin == end) return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [stop, error] = std::from_chars(begin, end, magnitude);
    // Checked before the error code: on overflow from_chars still stops after the last digit, so a
    // long run of digits passes this test and saturates below, while "25 x" stops at the blank and
    // is refused.
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        return negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    if (error != std::errc()) return std::nullopt;
    // A value such as 3000000000 fits 64 bits without an error, so it still has to be clamped
    // here.
    return keptIn32Bits(negative ? -magnitude : magnitude);
}

}  // namespace

// hitHappens passes the string "clearCounter" to invoke and cancelInvoke, so the name registered
// here and the one used there must stay equal.
void ComboPointsController::registerMethods(ot::ClassInfo& cls) {
    cls.method("addCash", &ComboPointsController::addCash);
    cls.method("hitHappens", &ComboPointsController::hitHappens);
    cls.method("clearCounter", &ComboPointsController::clearCounter);
    cls.method("disableAllClassesEffects", &ComboPointsController::disableAllClassesEffects);
    cls.method("addPoints", &ComboPointsController::addPoints);
    cls.method("createDamageTextParticle", &ComboPointsController::damageCounterRecorded);
}

// The balance is read already here, so a payment made before the first frame adds to the saved
// balance rather than to 0.
void ComboPointsController::awake() {
    instance = this;
    cash = readStoredCash();
}

// Resets the combo and the points but reads cash again from the store. A payment made before this
// point is not lost, because addCash has already saved it. The closing addCash(0) changes no
// amount: it fills the label, rewrites a decimal or text balance as an integer, and raises the
// event so listeners get the opening balance.
void ComboPointsController::start() {
    hitsCounter = 0;
    if (ot::Slider* bar = barSlide.get()) bar->setValue(0.0f);
    points = 0;
    // Stays empty when the label or its tween is missing; enterClass tests it before use.
    dt = classesText ? classesText->getComponent<ot::TweenAnimation>() : nullptr;
    cash = readStoredCash();
    addCash(0);
}

std::int32_t ComboPointsController::readStoredCash() const {
    const ot::PreferenceStore& prefs = engine().prefs();
    if (!prefs.hasKey(kCashKey)) return 0;
    // Two defaults tell an integer from a value of another kind.
    const int low = prefs.getInt(kCashKey, std::numeric_limits<int>::min());
    const int high = prefs.getInt(kCashKey, std::numeric_limits<int>::max());
    // A stored 250 comes back as 250 from both reads, while a value of another kind yields the two
    // different defaults.
    if (low == high) return low;
    // NaN serves as the default because no usable balance equals it, so it marks "not a float
    // either".
    const float asFloat = prefs.getFloat(kCashKey, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(asFloat)) {
        const double rounded = std::round(static_cast<double>(asFloat));
        ot::Log::warning(*this, "stored Cash is a decimal number; taken as a whole one");
        // The limits are compared before the cast, since casting an out-of-range floating value to
        // an integer is undefined. Double is used because it holds both 32-bit limits exactly,
        // which float does not.
        if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(rounded);
    }
    if (auto parsed = wholeNumber(prefs.getString(kCashKey))) {
        ot::Log::warning(*this, "stored Cash is a text; its number is taken");
        return *parsed;
    }
    ot::Log::error(*this, "stored Cash is not a number; the balance starts at 0");
    return 0;
}

// The event is raised on every call, including one with 0 or one where the balance is already
// saturated.
void ComboPointsController::addCash(int cashToAdd) {
    cash = keptIn32Bits(static_cast<std::int64_t>(cash) + cashToAdd);
    showBalance();
    // Stored before anyone hears of it, so a listener reading "Cash" sees the new balance.
    engine().prefs().setInt(kCashKey, cash);
    if (GameEvent* updated = cashUpdatedEvent.get()) {
        updated->Raise();
    } else {
        ot::Log::warning(*this, "cashUpdatedEvent is not set");
    }
}

void ComboPointsController::showBalance() {
    if (ot::Text* label = totalCash.get()) label->setText(std::to_string(cash) + " $");
}

void ComboPointsController::hitHappens() {
    // Drops the timer of the previous hit, so the wait is counted from the latest one.
    cancelInvoke("clearCounter");
    // Tested before the count goes up: counts 0, 4, 8 and 12 enter classes 0 to 3, so the fifth
    // hit is the one that enters class 1. At 16 the quotient is 4, which is outside the table, and
    // the combo stays in class 3.
    if (hitsCounter >= 0 && hitsCounter % kHitsPerClass == 0 && hitsCounter / kHitsPerClass < kClassCount) {
        enterClass(hitsCounter / kHitsPerClass);
    }
    hitsCounter = keptIn32Bits(static_cast<std::int64_t>(hitsCounter) + 1);
    if (ot::Text* label = hitText.get()) label->setText(std::to_string(hitsCounter));
    // The first hit of a combo brings the points display in; later ones only announce a new
    // number.
    if (hitsCounter == 1) {
        pointsShowEvent.invoke();
    } else {
        hitTextUpdateEvent.invoke();
    }
    if (ot::Image* fill = barFillImg.get()) {
        // Runs after a possible enterClass, whose reset to 0 makes the entering hit supply the
        // first quarter of the new bar.
        engine().tweens().fillAmount(*fill, fill->fillAmount() + kFillPerHit, kFillSeconds);
    }
    invoke("clearCounter", kClearSeconds);
}

// Expects an index from 0 to 3, which the test in hitHappens ensures; the table is read without a
// further check. All effects go off first, so that only the entered class's effect is left on.
void ComboPointsController::enterClass(int classIndex) {
    const ComboClass& entered = kClasses[classIndex];
    disableAllClassesEffects();
    if (ot::Image* fill = barFillImg.get()) {
        // The fill tween of the previous hit would otherwise keep writing over the reset.
        engine().tweens().kill(*fill);
        fill->setFillAmount(0.0f);
    }
    // The list is filled in the scene and may be shorter than the class table; a class without an
    // entry simply shows no effect.
    if (static_cast<std::size_t>(classIndex) < classesEffectList.size()) {
        if (ot::GameObject* effect = classesEffectList[static_cast<std::size_t>(classIndex)].get()) {
            effect->setActive(true);
        }
    }
    if (ot::Text* label = currentPoints.get()) label->setText(entered.pointsText);
    pointsMultiplyer = entered.multiplyer;
    paintBarFillArea(classIndex);
    if (classIndex > 0) {
        if (ot::Text* label = classesText.get()) label->color = entered.color;
    }
    if (ot::TweenAnimation* tween = dt.get()) tween->restart();
    // Class 0 is the start of a combo rather than a climb, so it plays no feedback.
    if (classIndex > 0) MMAllFeedBacksManager::playFeedback("pointsClassUp");
}

// Searches only the slider's direct children by name. A match without an image does not end the
// search; the warning comes when no child qualifies.
void ComboPointsController::paintBarFillArea(int classIndex) {
    ot::Slider* bar = barSlide.get();
    if (!bar) return;
    for (const ot::Transform* child : bar->transform().children()) {
        if (child->gameObject().name() != kFillAreaName) continue;
        if (ot::Image* image = child->gameObject().getComponentInChildren<ot::Image>(true)) {
            image->color = kClasses[classIndex].color;
            return;
        }
    }
    ot::Log::warning(*this, "barSlide has no \"Fill Area\" image to colour");
}

// Ends the combo but keeps the points total. The next hit then finds a count of 0 and enters class
// 0 again.
void ComboPointsController::clearCounter() {
    pointsHideEvent.invoke();
    hitsCounter = 0;
    if (ot::Slider* bar = barSlide.get()) bar->setValue(0.0f);
    if (ot::Text* label = hitText.get()) label->setText(std::to_string(hitsCounter));
}

void ComboPointsController::disableAllClassesEffects() {
    for (const ot::Ref<ot::GameObject>& effect : classesEffectList) {
        if (ot::GameObject* object = effect.get()) object->setActive(false);
    }
}

void ComboPointsController::restartTweenOn(const ot::Ref<ot::Text>& label) const {
    if (const ot::Text* text = label.get()) {
        if (auto* tween = text->getComponent<ot::TweenAnimation>()) tween->restart();
    }
}

void ComboPointsController::addPoints(int pointsToAdd) {
    points = keptIn32Bits(static_cast<std::int64_t>(points) + pointsToAdd);
    if (ot::Text* label = totalPoints.get()) label->setText("Pts: " + std::to_string(points));
    restartTweenOn(totalPoints);
}

void ComboPointsController::addKills(int currentKills, int totalKillsLevel) {
    if (ot::Text* label = totalKills.get()) {
        label->setText(fmt::format("Kills: {}/{}", currentKills, totalKillsLevel));
    }
    restartTweenOn(totalKills);
}

void ComboPointsController::createDamageTextParticle(const std::string& damageCounterText) {
    ComboPointsController* combo = instance.get();
    if (!combo) {
        ot::Log::warning("ComboPointsController instance not found; the hit is not counted");
        return;
    }
    // "07" gives 7, since leading zeros are read as decimal digits.
    const std::optional<std::int32_t> damage = wholeNumber(damageCounterText);
    if (!damage) {
        ot::Log::warning(*combo, fmt::format("damage counter \"{}\" is not a whole number; the hit is not counted",
                                             damageCounterText));
        return;
    }
    // The multiplier in force before this hit: the hit that enters a class still scores the old one.
    const std::int32_t multiplyer = combo->pointsMultiplyer;
    // hitHappens may replace pointsMultiplyer, which is why it was copied first. On the fifth hit
    // of a combo with a counter of 25, class 1 sets 1000 but the score is 500 + 25 = 525; the
    // sixth hit is the first to use 1000.
    combo->hitHappens();
    combo->addPoints(keptIn32Bits(static_cast<std::int64_t>(multiplyer) + *damage));
}

void ComboPointsController::damageCounterRecorded(std::string damageCounterText) {
    createDamageTextParticle(damageCounterText);
}

void ComboPointsController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = fmt::format("wallet {} $ | points {}", cash, points);
    if (hitsCounter > 0) {
        // The count already includes the latest hit, so one is taken off to find its class: 4 hits
        // give 3 / 4 = 0 and 5 hits give 4 / 4 = 1. The cap at 15 keeps longer combos in class 3.
        const int classIndex = std::min(hitsCounter - 1, kHitsPerClass * kClassCount - 1) / kHitsPerClass;
        line +=
            fmt::format(" | combo {} hits, class {} ({})", hitsCounter, classIndex, kClasses[classIndex].pointsText);
    }
    lines.push_back(line);
}
