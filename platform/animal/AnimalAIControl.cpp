/*
 * Leads an animal by calling its moveToward() each frame with the target's position; the animal
 * does the turning, pacing and stopping itself. The target can be changed or cleared between
 * frames, and update() simply stands by while there is none.
 */
#include "platform/animal/AnimalAIControl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/animal/AnimalController.h"

namespace ot {

void AnimalAIControl::registerMethods(ClassInfo& cls) {
    cls.method("setTarget", &AnimalAIControl::setTarget);
    cls.method("clearTarget", &AnimalAIControl::clearTarget);
}

void AnimalAIControl::awake() {
    // An animal set beforehand wins over the one on the parent.
    if (animal) return;
    if (Transform* parent = transform().parent()) animal = parent->gameObject().getComponent<AnimalController>();
}

void AnimalAIControl::update() {
    AnimalController* led = animal.get();
    if (!led) {
        // Warned once per component, because this branch runs every frame while the animal is
        // missing.
        if (!reported_) Log::warning(*this, "has no animal to lead");
        reported_ = true;
        return;
    }
    const GameObject* goal = target_.get();
    if (!goal || led->ridden() || !led->isActiveAndEnabled()) return;
    led->moveToward(goal->transform().position(), stoppingDistance);
}

void AnimalAIControl::describeScreen(std::vector<std::string>& lines) const {
    if (const GameObject* goal = target_.get(); goal && isActiveAndEnabled()) {
        const AnimalController* led = animal.get();
        lines.push_back((led ? led->gameObject().name() : gameObject().name()) + " follows " + goal->name());
    }
}

}  // namespace ot
