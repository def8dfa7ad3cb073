/*
 * Raises onHorseHit once, when a horse ridden by the player enters the hurdle's trigger; riderless
 * horses and other riders leave it standing.
 */
#include "game/gameplay/race/RaceHurdle.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "platform/animal/AnimalController.h"

void RaceHurdle::registerMethods(ot::ClassInfo& /*cls*/) {}

void RaceHurdle::onTriggerEnter(ot::Collider& other) {
    if (knocked_) return;
    const ot::AnimalController* horse = other.gameObject().getComponent<ot::AnimalController>();
    const ot::GameObject* rider = horse ? horse->rider().get() : nullptr;
    if (!rider || !rider->compareTag(kPlayerTag)) return;
    // Set before the event, so a further contact during its handlers is ignored.
    knocked_ = true;
    onHorseHit.invoke();
}

void RaceHurdle::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(name() + (knocked_ ? ": knocked over" : ": standing"));
}
