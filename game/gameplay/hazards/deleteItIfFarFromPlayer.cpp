/*
 * Compares its own position with the hub player's on each update and destroys its whole game
 * object, not just this component; with no player it stays.
 */
#include "game/gameplay/hazards/deleteItIfFarFromPlayer.h"

#include "engine/Engine.h"
#include "engine/Vector3.h"
#include "game/gameplay/hub/GameController.h"

void deleteItIfFarFromPlayer::registerMethods(ot::ClassInfo& cls) {
    cls.method("calculateDistance", &deleteItIfFarFromPlayer::calculateDistance);
}

void deleteItIfFarFromPlayer::update() {
    if (!checkDistanceFromStart) return;
    GameController* hub = GameController::instance.get();
    ot::GameObject* player = hub ? hub->Player.get() : nullptr;
    if (!player) return;
    const float distance = ot::Vector3::distance(transform().position(), player->transform().position());
    // Strictly greater: at the default limit, exactly 20 units away still stays.
    if (distance > distanceToCalculate) engine().destroy(&gameObject());
}
