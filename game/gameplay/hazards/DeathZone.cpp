/*
 * Logs each contact that has an object, and holds back the player's message with `called` until
 * the delayed call clears it.
 */
#include "game/gameplay/hazards/DeathZone.h"

#include "engine/Log.h"
#include "engine/physics/Collision.h"

void DeathZone::registerMethods(ot::ClassInfo& cls) {
    // Registered names are strings; "reserCalled" matches the one given to invoke below.
    cls.method("deathZoneCalled", &DeathZone::deathZoneCalled);
    cls.method("reserCalled", &DeathZone::reserCalled);
}

void DeathZone::onCollisionEnter(const ot::Collision& other) {
    ot::GameObject* object = other.gameObject.get();
    if (!object) return;
    ot::Log::error(object->name());
    if (object->tag() == "Player" && !called) {
        deathZoneCalled();
        called = true;
        invoke("reserCalled", kQuietSeconds);
    }
}

void DeathZone::deathZoneCalled() { ot::Log::error("Stopping Animal"); }
