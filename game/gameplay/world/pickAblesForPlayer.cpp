/*
 * Hands a pickup's content to the player on touch and then destroys the pickup. onTriggerEnter()
 * accepts the first collider tagged "Player", pays cash through the hub or health through
 * giveHealth(), fires itemGetEvent and removes the object. The taken_ flag blocks further entries
 * and also drops the pickup from the screen text.
 */
#include "game/gameplay/world/pickAblesForPlayer.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "platform/character/CharacterController.h"

void pickAblesForPlayer::registerMethods(ot::ClassInfo&) {}

void pickAblesForPlayer::onTriggerEnter(ot::Collider& other) {
    if (taken_ || !other.gameObject().compareTag("Player")) return;
    // Set before anything is paid, so another entry arriving before the object is removed returns
    // above.
    taken_ = true;
    if (ItemToGive == Item::Health) {
        giveHealth(other);
    } else if (GameController* hub = GameController::instance.get()) {
        ot::Log::info(*this, fmt::format("{} takes {} cash", other.gameObject().name(), cashValue));
        hub->createBonusCashEffect(cashValue);
    } else {
        ot::Log::warning(*this, fmt::format("no GameController; the {} cash is not paid", cashValue));
    }
    itemGetEvent.invoke();
    engine().destroy(&gameObject());
}

// The controller on the entering collider's object, else on its body's.
void pickAblesForPlayer::giveHealth(ot::Collider& other) {
    auto* controller = other.gameObject().getComponent<ot::CharacterController>();
    // The tagged collider may sit on a different object from the controller, so the rigidbody it
    // is attached to is tried next.
    if (!controller) {
        if (const ot::Rigidbody* body = other.attachedRigidbody()) {
            controller = body->gameObject().getComponent<ot::CharacterController>();
        }
    }
    if (!controller) {
        ot::Log::warning(*this, other.gameObject().name() + " has no character controller; no health given");
        return;
    }
    controller->setHealth(controller->currentHealth() + static_cast<float>(healthValue));
    // Health is read back from the controller, so the log shows what it kept and not the plain
    // sum.
    ot::Log::info(*this, fmt::format("{} takes {} health: {:g}/{:g}", other.gameObject().name(), healthValue,
                                     controller->currentHealth(), controller->maxHealth()));
    MMAllFeedBacksManager::playFeedback("healthUp");
}

void pickAblesForPlayer::describeScreen(std::vector<std::string>& lines) const {
    const GameController* hub = GameController::instance.get();
    const ot::GameObject* player = hub ? hub->Player.get() : nullptr;
    // The player is found through the hub, so without a hub there is no distance to measure and no
    // line.
    if (!player || taken_) return;
    const float distance = ot::Vector3::distance(player->transform().position(), transform().position());
    if (distance > kShownWithin) return;
    const std::string what = ItemToGive == Item::Health ? fmt::format("health +{}", healthValue)
                                                        : fmt::format("cash +{} $", cashValue);
    lines.push_back(fmt::format("pickup {}: {}, {:.1f} m away", gameObject().name(), what, distance));
}
