/*
 * Advances a route by one marker when the player enters the trigger, switching the next marker on
 * before this one is hidden.
 */
#include "game/gameplay/tasks/MyWaypoint.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/tasks/WorldPositionText.h"

void MyWaypoint::registerMethods(ot::ClassInfo& /*cls*/) {}

void MyWaypoint::onTriggerEnter(ot::Collider& other) {
    if (called || !other.gameObject().compareTag(kPlayerTag)) return;
    // Set before the wired actions run, so a further trigger entry that they cause cannot fire the
    // marker twice.
    called = true;
    if (MyWaypoint* next = nextWaypoint.get()) next->gameObject().setActive(true);
    onTargetArrivedEvent.invoke();
    gameObject().setActive(false);
}

void MyWaypoint::describeScreen(std::vector<std::string>& lines) const {
    if (called) return;
    lines.push_back(
        fmt::format("waypoint {} at {}", gameObject().name(), WorldPositionText::of(transform().position())));
}
