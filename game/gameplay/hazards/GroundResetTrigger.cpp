/*
 * Puts back whatever falls into the trigger, choosing the remedy by the object's tag and by
 * whether the fighting room is active. The player and horse are taken from the shared
 * GameController, while an enemy is moved as the very object that entered. Each remedy checks what
 * it needs first, and logs one warning and moves nothing when a needed object is missing.
 */
#include "game/gameplay/hazards/GroundResetTrigger.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"

namespace {

// Read from the preferences on each call; an absent key counts as 0, which means outside the room.
bool inFightingRoom(ot::Engine& engine) { return engine.prefs().getInt(FightingRoomController::kInRoomKey, 0) != 0; }

void placeLike(ot::GameObject& object, const ot::GameObject& spot) {
    object.transform().setPositionAndRotation(spot.transform().position(), spot.transform().rotation());
}

}  // namespace

void GroundResetTrigger::onTriggerEnter(ot::Collider& other) {
    ot::GameObject& object = other.gameObject();
    if (object.tag() == "Player") {
        if (inFightingRoom(engine())) {
            resetInRoom();
        } else {
            liftOutOfTheGround();
        }
    }
    if (object.tag() == "Enemy" && inFightingRoom(engine())) returnOpponent(object);
}

void GroundResetTrigger::resetInRoom() {
    FightingRoomController* room = FightingRoomController::instance.get();
    GameController* hub = GameController::instance.get();
    ot::GameObject* spot = room ? room->playerRoomEnterPos.get() : nullptr;
    ot::GameObject* player = hub ? hub->Player.get() : nullptr;
    // Both are needed. With both missing, only the entrance is named in the log.
    if (!spot || !player) {
        ot::Log::warning(*this, !spot ? "no fighting room entrance; the fallen player is not put back"
                                      : "no GameController player; nothing is put back in the room");
        return;
    }
    placeLike(*player, *spot);
}

void GroundResetTrigger::liftOutOfTheGround() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, "no GameController; the fallen player is not lifted");
        return;
    }
    // While riding, the horse is what gets lifted. Without a bridge the answer stays false and the
    // on-foot player is used.
    bool riding = false;
    if (PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get()) {
        riding = bridge->isOnHorse;
    } else {
        ot::Log::warning(*this, "no PlayerAndHorseBridge; the player is taken to be on foot");
    }
    ot::GameObject* target = riding ? hub->Horse.get() : hub->Player.get();
    if (!target) {
        ot::Log::warning(*this, riding ? "no horse to lift" : "no player to lift");
        return;
    }
    targetTransform = target;
    const ot::Vector3 p = target->transform().position();
    // Only the height changes: with `resetY` at 2, an object at (12, -7, 3) goes to (12, 2, 3).
    target->transform().setPosition({p.x, resetY, p.z});
    if (ot::Rigidbody* body = target->getComponent<ot::Rigidbody>()) {
        // A fall speed left in place would carry the body straight down again from the new height.
        // Sideways speed is kept, but all spin is cleared.
        body->velocity.y = 0.0f;
        body->angularVelocity = {};
    }
}

void GroundResetTrigger::returnOpponent(ot::GameObject& enemy) {
    FightingBetController* bet = FightingBetController::instance.get();
    ot::GameObject* spot = bet ? bet->opponentPos.get() : nullptr;
    if (!spot) {
        ot::Log::warning(*this, "no FightingBetController opponent spot; the fallen enemy is left where it is");
        return;
    }
    placeLike(enemy, *spot);
}
