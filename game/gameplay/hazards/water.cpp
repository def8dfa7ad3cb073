/*
 * Reacts to what touches the water according to its tag. A player is sent through a delayed call
 * to movePlayerToStartPos, a vehicle starts getOutOfVehicle at once, and an enemy is destroyed on
 * contact.
 */
#include "game/gameplay/hazards/water.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/input/VirtualInput.h"

void water::registerMethods(ot::ClassInfo& cls) {
    cls.method("movePlayerToStartPos", &water::movePlayerToStartPos);
    cls.method("getOutOfVehicle", &water::getOutOfVehicle);
}

void water::onCollisionEnter(const ot::Collision& other) {
    ot::GameObject* object = other.gameObject.get();
    if (!object) return;
    const std::string& tag = object->tag();
    if (tag == "Player") {
        collisionEvent.invoke();
        // Every contact drowns on its own; the restart ignores the calls after the first.
        invoke("movePlayerToStartPos", kDrownSeconds);
    } else if (tag == "Vehicle") {
        collisionEvent.invoke();
        getOutOfVehicle();
    } else if (tag == "Enemy") {
        engine().destroy(object);
    }
}

// Taps the exit button, then schedules itself again, so the tap repeats every 0.2 seconds until
// `isOnVehicle` reads false. The flag is tested before each tap, so no tap is sent once the player
// is off. A missing UIManager also ends the repetition.
void water::getOutOfVehicle() {
    UIManager* controls = UIManager::instance.get();
    if (!controls) {
        ot::Log::warning(*this, "no UIManager; the player is not taken off the vehicle");
        return;
    }
    if (!controls->isOnVehicle) return;
    ot::VirtualInput::of(engine()).tapButton(ot::VirtualInput::kExitVehicle);
    invoke("getOutOfVehicle", kExitRetrySeconds);
}

// The order matters: the player is moved before the event runs, and the restart comes last, after
// the message has been handed over. Without a hub the event and the message still go out, but
// nothing moves or restarts.
void water::movePlayerToStartPos() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, "no GameController; the drowned player stays where it is and nothing restarts");
    } else if (ot::GameObject* player = hub->Player.get()) {
        player->transform().setPositionAndRotation(hub->playerStartPos, hub->playerStartRot);
    } else {
        ot::Log::warning(*this, "the GameController has no player to put back on the start spot");
    }
    afterResetingPlayerEvent.invoke();
    if (PassengerMsgsController* feed = PassengerMsgsController::instance.get()) {
        feed->showDriverMsg(kDrownedMsg);
    } else {
        ot::Log::warning(*this, "no PassengerMsgsController; the drowning message is not shown");
    }
    if (hub) hub->restartGame();
}
