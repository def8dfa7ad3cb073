/*
 * Holds the riding state in one reference, `mountedOn_`: `sitOn` sets it, `dismount` and
 * `onDisable` clear it, and `lateUpdate` places the rider from it. Both ways of mounting end in
 * `sitOn`, which also enters the rider on the animal and switches the character controller off.
 * Both ways of leaving undo those two things.
 */
#include "platform/animal/Rider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/animal/AnimalController.h"
#include "platform/character/CharacterController.h"

namespace ot {

void Rider::registerMethods(ClassInfo& cls) {
    cls.method("mount", &Rider::mount);
    cls.method("dismount", &Rider::dismount);
    cls.method("mountInstantly", &Rider::mountInstantly);
    cls.method("am", &Rider::am);
}

AnimalController* Rider::mountOf(const GameObject& who) {
    const Rider* rider = who.getComponent<Rider>();
    return rider ? rider->mountedOn_.get() : nullptr;
}

void Rider::start() { invoke("am", 0.0f); }

void Rider::am() {
    if (startMounted) mountInstantly();
}

// The HUD's mount button reaches every rider of the scene: only the one in the world acts.
void Rider::mount() {
    if (isMounted() || !gameObject().activeInHierarchy()) return;
    AnimalController* animal = storedMount.get();
    if (!animal) {
        // `reportedNoMount_` is not reset here, so repeated presses of the button log this once
        // per rider.
        if (!reportedNoMount_) Log::warning(*this, "has no stored mount; it stays on foot");
        reportedNoMount_ = true;
        return;
    }
    // Height counts in this distance too. With a reach of 3, a rider 3.0 away mounts and one 3.1
    // away stays on foot without a log line.
    if (Vector3::distance(transform().position(), animal->transform().position()) > mountReach) return;
    sitOn(*animal);
}

void Rider::mountInstantly() {
    if (isMounted()) return;
    AnimalController* animal = storedMount.get();
    if (!animal) {
        Log::warning(*this, "has no stored mount to start on; it stays on foot");
        return;
    }
    sitOn(*animal);
}

void Rider::sitOn(AnimalController& animal) {
    // An animal carries one rider: a second is turned away before any state changes.
    if (animal.ridden()) {
        Log::warning(*this,
                     animal.gameObject().name() + " already has a rider; " + gameObject().name() + " stays on foot");
        return;
    }
    // Set before `seat`, which reads it and would otherwise do nothing. The event comes last, so
    // its hearers find the rider already in place.
    mountedOn_ = &animal;
    animal.setRider(&gameObject());
    if (auto* controller = gameObject().getComponent<CharacterController>()) controller->setEnabled(false);
    seat();
    onMount.invoke(Ref<GameObject>(&animal.gameObject()));
}

void Rider::dismount() {
    AnimalController* animal = mountedOn_.get();
    if (!isMounted()) return;
    // Cleared before the event, so a hearer of `onDismount` sees the rider on foot and may mount
    // it again.
    mountedOn_ = nullptr;
    if (animal) {
        // The offset is in the animal's own space, so the side on which the rider steps off turns
        // with the animal.
        transform().setPositionAndRotation(animal->transform().transformPoint(dismountOffset),
                                           animal->transform().rotation());
        // Gives the animal up only if it still names this rider; another rider set meanwhile keeps
        // its place.
        if (animal->rider().get() == &gameObject()) animal->setRider(nullptr);
    }
    if (auto* controller = gameObject().getComponent<CharacterController>()) controller->setEnabled(true);
    onDismount.invoke(Ref<GameObject>(animal ? &animal->gameObject() : nullptr));
}

void Rider::seat() {
    if (const AnimalController* animal = mountedOn_.get()) {
        transform().setPositionAndRotation(animal->transform().transformPoint(seatOffset),
                                           animal->transform().rotation());
    }
}

// The seat is a copied position, not an attachment, so it has to be taken again as the mount
// moves.
void Rider::lateUpdate() {
    if (isMounted()) seat();
}

// Unlike `dismount`, this neither moves the rider nor invokes `onDismount`.
void Rider::onDisable() {
    if (!isMounted()) return;
    AnimalController* animal = mountedOn_.get();
    mountedOn_ = nullptr;
    if (animal && animal->rider().get() == &gameObject()) animal->setRider(nullptr);
    if (auto* controller = gameObject().getComponent<CharacterController>()) controller->setEnabled(true);
}

void Rider::describeScreen(std::vector<std::string>& lines) const {
    if (!gameObject().activeInHierarchy()) return;
    if (const AnimalController* animal = mountedOn_.get()) {
        lines.push_back("riding " + animal->gameObject().name());
    } else {
        lines.push_back("on foot");
    }
}

}  // namespace ot
