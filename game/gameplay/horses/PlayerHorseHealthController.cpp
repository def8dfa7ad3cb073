/*
 * Counts down the horse's lives from `maxLives`, with start and TakeHit both redrawing the label
 * through refresh.
 */
#include "game/gameplay/horses/PlayerHorseHealthController.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"

void PlayerHorseHealthController::registerMethods(ot::ClassInfo& cls) {
    cls.method("TakeHit", &PlayerHorseHealthController::TakeHit);
}

void PlayerHorseHealthController::start() {
    currentLives = maxLives;
    refresh();
}

std::string PlayerHorseHealthController::livesReadout(int lives) {
    std::string text = "Lives: ";
    // Zero or a negative count adds no hearts and leaves just the label.
    for (int i = 0; i < lives; ++i) text += kHeart;
    return text;
}

void PlayerHorseHealthController::refresh() {
    if (ot::Text* text = livesText.get()) text->setText(livesReadout(currentLives));
}

void PlayerHorseHealthController::TakeHit() {
    // Hits after the last life stop here, so the death line is logged once and the count never
    // drops below zero.
    if (currentLives <= 0) return;
    --currentLives;
    ot::Log::info("Horse hit! Lives left: " + std::to_string(currentLives));
    refresh();
    if (currentLives == 0) ot::Log::info("Horse is dead!");
}

void PlayerHorseHealthController::describeScreen(std::vector<std::string>& lines) const {
    // Lists the lives only when there is no label to show them.
    if (!livesText) lines.push_back("horse " + livesReadout(currentLives));
}
