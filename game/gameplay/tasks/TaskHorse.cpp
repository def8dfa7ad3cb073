/*
 * Static helpers between the task code and the riding platform, keeping no state of their own.
 * Each looks up the component it needs at the time of the call and copes with its absence.
 */
#include "game/gameplay/tasks/TaskHorse.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"

bool TaskHorse::playerRides() {
    const PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get();
    return bridge && bridge->isOnHorse;
}

bool TaskHorse::place(const ot::Object& from, ot::GameObject& horse, const ot::Vector3& position,
                      const ot::Quaternion& rotation) {
    auto* animal = horse.getComponent<ot::AnimalController>();
    if (!animal) {
        ot::Log::warning(from, "the horse " + horse.name() + " has no animal controller; it stays where it is");
        return false;
    }
    animal->resetGravity();
    // The controller must be off while the transform is written, and the position and rotation go
    // in together, so no half-moved pose is seen.
    animal->setEnabled(false);
    horse.transform().setPositionAndRotation(position, rotation);
    animal->setEnabled(true);
    animal->resetGravity();
    return true;
}

// The rider is a separate object whose own Rider component does the dismounting; a missing
// controller, rider or Rider component makes this a no-op.
void TaskHorse::dismountRider(ot::GameObject& mount) {
    const auto* animal = mount.getComponent<ot::AnimalController>();
    if (!animal) return;
    if (ot::GameObject* rider = animal->rider().get()) {
        if (auto* seat = rider->getComponent<ot::Rider>()) seat->dismount();
    }
}
