/*
 * Gives a rider who touches the pickup its reward, then hides the object and schedules its return.
 * The two taking methods report success through `called_`, which also blocks a second taking until
 * `resetMe` clears it.
 */
#include "game/gameplay/race/RaceStaminaRefiller.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"

void RaceStaminaRefiller::registerMethods(ot::ClassInfo& cls) { cls.method("resetMe", &RaceStaminaRefiller::resetMe); }

void RaceStaminaRefiller::onTriggerEnter(ot::Collider& other) {
    if (called_) return;
    ot::GameObject& who = other.gameObject();
    // Colliders without a Rider are ignored, and `takenByAI` relies on this test when it uses the
    // component unchecked.
    if (!who.getComponent<ot::Rider>()) return;
    if (who.compareTag(kPlayerTag)) {
        takenByPlayer();
    } else if (who.compareTag(kEnemyTag)) {
        takenByAI(who);
    }
    // Still false when the rider has neither tag or the reward could not be given; the pickup then
    // stays visible and can be tried again.
    if (!called_) return;
    if (particleToIns) engine().instantiate(particleToIns, transform().position(), ot::Quaternion::identity());
    gameObject().setActive(false);
    // The delayed call is what brings the hidden object back: taken at second 12, it is active
    // again at second 17.
    invoke("resetMe", kResetSeconds);
}

void RaceStaminaRefiller::takenByPlayer() {
    PlayerHorseStaminaController* stamina = PlayerHorseStaminaController::instance.get();
    if (!stamina) {
        ot::Log::warning(*this, "no PlayerHorseStaminaController; the pickup stays");
        return;
    }
    stamina->refillCurrentStamina();
    stamina->startSprint();
    // Set before the event is raised, so a listener already sees the pickup as taken.
    called_ = true;
    onGetEventForPlayer.invoke();
}

void RaceStaminaRefiller::takenByAI(ot::GameObject& rider) {
    ot::AnimalController* mount = rider.getComponent<ot::Rider>()->storedMount.get();
    if (!mount) {
        ot::Log::warning(*this, fmt::format("{} has no mount; the pickup stays", rider.name()));
        return;
    }
    mount->sprintAIForSomeTime();
    called_ = true;
}

void RaceStaminaRefiller::resetMe() {
    called_ = false;
    gameObject().setActive(true);
}

void RaceStaminaRefiller::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(fmt::format("stamina pickup {}", name()));
}
