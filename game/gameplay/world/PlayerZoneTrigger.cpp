/*
 * Filters trigger contacts by the "Player" tag and passes them on as wired events; other colliders
 * raise nothing, and no state is kept between enter and exit.
 */
#include "game/gameplay/world/PlayerZoneTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

void PlayerZoneTrigger::registerMethods(ot::ClassInfo&) {}

void PlayerZoneTrigger::onTriggerEnter(ot::Collider& other) {
    if (other.gameObject().compareTag("Player")) onPlayerEnter.invoke(ot::Ref<ot::GameObject>(&gameObject()));
}

void PlayerZoneTrigger::onTriggerExit(ot::Collider& other) {
    if (other.gameObject().compareTag("Player")) onPlayerExit.invoke(ot::Ref<ot::GameObject>(&gameObject()));
}
