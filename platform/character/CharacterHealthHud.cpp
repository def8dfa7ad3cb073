/*
 * Copies a character's health to an optional slider and an optional text in each late update,
 * looking the character up by tag while it has none. The last health, maximum and string shown are
 * kept as a cache, so the text is formatted again only when a number changes.
 */
#include "platform/character/CharacterHealthHud.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/character/CharacterController.h"

namespace ot {

std::string CharacterHealthHud::readout() const {
    const CharacterController* who = target.get();
    if (!who) return {};
    return CharacterController::healthReadout(who->currentHealth(), who->maxHealth());
}

void CharacterHealthHud::lateUpdate() {
    if (!target && !targetTag.empty()) {
        // A tagged object without a controller leaves the target empty, so the search repeats in
        // the next late update.
        if (GameObject* tagged = engine().findWithTag(targetTag)) target = tagged->getComponent<CharacterController>();
    }
    const CharacterController* who = target.get();
    if (!who) {
        if (!reported_) Log::warning(*this, "no character to show the health of");
        reported_ = true;
        return;
    }
    // Rearms the warning: it appears once for each spell without a character.
    reported_ = false;
    if (Slider* s = slider.get()) {
        s->setRange(0.0f, 1.0f);
        // The slider shows a fraction: 40 of 50 gives 0.8. `setMaxHealth` refuses 0, so the
        // division has a positive divisor.
        s->setValue(who->currentHealth() / who->maxHealth());
    }
    if (Text* t = text.get()) {
        // Formatted when the health changes, not every frame.
        if (shownText_.empty() || who->currentHealth() != shownHealth_ || who->maxHealth() != shownMax_) {
            shownHealth_ = who->currentHealth();
            shownMax_ = who->maxHealth();
            shownText_ = readout();
        }
        // Compared with the text itself, so a label changed elsewhere is put right without setting
        // an equal string each frame.
        if (t->text() != shownText_) t->setText(shownText_);
    }
}

void CharacterHealthHud::describeScreen(std::vector<std::string>& lines) const {
    const CharacterController* who = target.get();
    if (!who) return;
    const std::string& name = label.empty() ? who->gameObject().name() : label;
    lines.push_back(name + " health " + readout());
}

}  // namespace ot
