/*
 * Polls the stored cash each frame and rewrites the label when its text differs.
 */
#include "game/gameplay/hud/setCashText.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"

void setCashText::update() {
    ot::Text* label = cashText.get();
    if (!label) {
        // Once, not every frame.
        if (!reportedMissingLabel_) ot::Log::warning("setCashText on " + name() + ": cashText is not set");
        reportedMissingLabel_ = true;
        return;
    }
    // Formatted when the cash changes, not every frame.
    const int cash = engine().prefs().getInt("Cash", 0);
    // The empty check forces the first formatting: a stored 0 equals the initial shownCash_, yet
    // "0 $" still has to be built.
    if (shownText_.empty() || cash != shownCash_) {
        shownCash_ = cash;
        shownText_ = std::to_string(cash) + " $";
    }
    if (label->text() != shownText_) label->setText(shownText_);
}
