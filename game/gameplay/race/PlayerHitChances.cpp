/*
 * Counts down the chances of a hurdle race and reports the loss to HorseRacingController when none
 * is left. onEnable() refills the count, and each TakeHit() lowers it and refreshes the label.
 */
#include "game/gameplay/race/PlayerHitChances.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/race/HorseRacingController.h"

void PlayerHitChances::registerMethods(ot::ClassInfo& cls) { cls.method("TakeHit", &PlayerHitChances::TakeHit); }

void PlayerHitChances::onEnable() {
    currentLives_ = maxLives;
    showLives();
}

void PlayerHitChances::showLives() {
    ot::Text* label = livesText.get();
    if (!label) return;
    if (ot::Transform* parent = label->transform().parent()) parent->gameObject().setActive(true);
    label->setText(fmt::format("Chance: {}/{}", currentLives_, maxLives));
}

void PlayerHitChances::TakeHit() {
    // Keeps the loss to a single report: with 3 chances the third hit reaches 0 and reports, and a
    // fourth stops here.
    if (currentLives_ <= 0) return;
    --currentLives_;
    ot::Log::info(*this, fmt::format("Horse hit! Lives left: {}", currentLives_));
    showLives();
    if (currentLives_ > 0) return;
    ot::Log::info(*this, "Horse is dead!");
    if (HorseRacingController* races = HorseRacingController::instance.get()) {
        // resultText() and payResult() test for the literal -10, so this constant must keep that
        // value.
        races->raceFinished(kHurdleFailure);
    } else {
        ot::Log::warning(*this, "no HorseRacingController; the lost race shows no result");
    }
    onGameOverEvent.invoke();
}

void PlayerHitChances::describeScreen(std::vector<std::string>& lines) const {
    // Adds a line only when no label shows the chances.
    if (!livesText) lines.push_back(fmt::format("chances {}/{}", currentLives_, maxLives));
}
