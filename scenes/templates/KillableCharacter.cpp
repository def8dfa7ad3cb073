/*
 * Gives a character its death outcome: makeKillable adds the marker and arrow children, fills a
 * giveItemOnDead component and wires the brain's death event to it. The drops are templates, so no
 * pickup object exists until one of them is run.
 */
#include "scenes/templates/KillableCharacter.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/world/giveItemOnDead.h"
#include "game/gameplay/world/pickAblesForPlayer.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/fx/HudMarker.h"

namespace {

constexpr float kPickupRadius = 0.8f;
constexpr float kArrowAbove = 2.2f;

// The lambda keeps the bare pointer, so the name must outlive the template; the string literals
// passed below do.
ot::Template pickup(const char* name, Item kind) {
    return [name, kind](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& object = engine.createObject(name);
        auto& trigger = object.addComponent<ot::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = kPickupRadius;
        object.addComponent<pickAblesForPlayer>().ItemToGive = kind;
        return object;
    };
}

}  // namespace

std::vector<ot::Template> pickupDropList() {
    return {pickup("HealthPickup", Item::Health), pickup("CashPickup", Item::Cash)};
}

void makeKillable(ot::Engine& engine, ot::GameObject& character, KillableFlags flags) {
    auto* ai = character.getComponent<ot::EnemyMeleeAI>();
    if (!ai) {
        ot::Log::error("KillableCharacter: " + character.name() + " has no EnemyMeleeAI; its death has no outcome");
        return;
    }
    // A second call changes nothing, not even the flags. Without this check the character would
    // get another marker and arrow, and its death would run two outcomes.
    if (character.getComponent<giveItemOnDead>()) return;  // dressed already
    ot::GameObject& marker = engine.createObject("Marker", &character);
    marker.addComponent<ot::HudMarker>().setShowIndicator(false);
    ot::GameObject& arrow = engine.createObject("TargetArrow", &character);
    arrow.transform().setLocalPosition({0.0f, kArrowAbove, 0.0f});
    auto& outcome = character.addComponent<giveItemOnDead>();
    outcome.itemsList = pickupDropList();
    outcome.ArrowIndicator = &arrow;
    outcome.isTraffic = flags.traffic;
    outcome.createPolice = flags.police;
    ai->onDead.wire(outcome, "giveItemNow");
}
