/*
 * Shows an enemy's health and a running damage total by listening to the enemy's brain. Each
 * damage event adds to the total, rewrites both displays, tells the bar's own listeners and
 * restarts the delay after which the total is cleared. The brain lowers its health and stores the
 * hit's record before it raises the event, so what is read back here already includes the hit.
 */
#include "platform/character/EnemyHealthBar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/character/EnemyMeleeAI.h"

namespace ot {

void EnemyHealthBar::registerMethods(ClassInfo& cls) {
    cls.method("recordDamage", &EnemyHealthBar::recordDamage);
    cls.method("clearCounter", &EnemyHealthBar::clearCounter);
}

std::string EnemyHealthBar::counterTextFor(float damage) {
    // Halves round away from zero, so 7.5 reads "08"; negative and non-finite input reads "00".
    const double whole = std::isfinite(damage) ? std::max(0.0, std::round(static_cast<double>(damage))) : 0.0;
    return fmt::format("{:02d}", static_cast<long long>(whole));
}

// Listens from its creation step, so a hit before the first frame is counted too.
void EnemyHealthBar::awake() {
    if (!ai) ai = gameObject().getComponentInParent<EnemyMeleeAI>();
    EnemyMeleeAI* brain = ai.get();
    if (!brain) {
        Log::warning(*this, "no enemy on " + name() + " or above it; the bar records nothing");
        return;
    }
    const Ref<EnemyHealthBar> self(this);
    listener_ = brain->onReceiveDamage.addListener([self](const Value& v) {
        EnemyHealthBar* bar = self.get();
        const float* damage = std::get_if<float>(&v);
        if (bar && damage) bar->recordDamage(*damage);
    });
}

// The first reading waits for this step because the brain's health is a field default until its
// own awake has copied the maximum.
void EnemyHealthBar::start() { showHealth(); }

void EnemyHealthBar::onDestroy() {
    if (EnemyMeleeAI* brain = ai.get(); brain && listener_ != 0) brain->onReceiveDamage.removeListener(listener_);
}

void EnemyHealthBar::recordDamage(float damage) {
    // Written as a negated comparison so that not-a-number is refused too; it would otherwise
    // spoil the total for good.
    if (!(damage >= 0.0f) || std::isinf(damage)) {
        Log::error(*this, "damage must be a number of 0 or more; not recorded");
        return;
    }
    accumulated_ += damage;
    // The sum is rounded, not each hit: two hits of 0.4 make 0.8 and read "01".
    counterText_ = counterTextFor(accumulated_);
    if (appendDamageType) {
        if (EnemyMeleeAI* brain = ai.get(); brain && !brain->lastDamage().damageType.empty()) {
            counterText_ += " " + brain->lastDamage().damageType;
        }
    }
    if (Text* counter = damageCounter.get()) counter->setText(counterText_);
    showHealth();
    onDamageRecorded.invoke(counterText_);
    // Dropping the pending call restarts the wait: with 3 seconds, hits at 0 and 2 clear the
    // counter at 5, not at 3.
    cancelInvoke("clearCounter");
    invoke("clearCounter", counterClearSeconds);
}

void EnemyHealthBar::clearCounter() {
    accumulated_ = 0.0f;
    counterText_.clear();
    if (Text* counter = damageCounter.get()) counter->setText("");
}

void EnemyHealthBar::showHealth() {
    EnemyMeleeAI* brain = ai.get();
    Slider* slider = healthSlider.get();
    if (!brain || !slider) return;
    slider->setValue(brain->maxHealth > 0.0f ? brain->health() / brain->maxHealth : 0.0f);
}

void EnemyHealthBar::describeScreen(std::vector<std::string>& lines) const {
    if (!counterText_.empty()) lines.push_back("damage " + counterText_);
}

}  // namespace ot
