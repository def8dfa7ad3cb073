/*
 * Prepares one race track and drives it from setup to teardown. The setup at creation draws the
 * pickups, links the guide waypoints and names the checkpoints before the reset, because the reset
 * hides the waypoints collected by the linking. The racer list is built later, in `start`, and
 * both the race start and the clearing walk it. The remaining steps are reached by name through
 * the registered methods, so the countdown and the race end are wired from outside.
 */
#include "game/gameplay/race/RaceManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/race/Car.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/tasks/MyWaypoint.h"

void RaceManager::registerMethods(ot::ClassInfo& cls) {
    cls.method("resetData", &RaceManager::resetData);
    cls.method("startRaceAfterCountDown", &RaceManager::startRaceAfterCountDown);
    cls.method("clearRaceData", &RaceManager::clearRaceData);
    cls.method("ObjToDestroy", &RaceManager::ObjToDestroy);
}

void RaceManager::awake() {
    if (HorseRacingController* races = HorseRacingController::instance.get()) {
        races->StartRaceLevel(*this);
    } else {
        ot::Log::warning(*this, "no HorseRacingController; the race has no HUD");
    }
    placePickups();
    chainWaypoints();
    numberCheckpoints();
    resetData();
}

void RaceManager::start() {
    // Slot 0 stays the player's even when no Car is found: an empty entry is added rather than
    // skipped, so the AI horse at index i is at i + 1 here. Code that walks the list has to test
    // the reference.
    allCars.clear();
    allCars.reserve(allAIHorsesList.size() + 1);
    GameController* hub = GameController::instance.get();
    const ot::GameObject* horse = hub ? hub->Horse.get() : nullptr;
    Car* player = horse ? horse->getComponent<Car>() : nullptr;
    if (!player) ot::Log::warning(*this, "the player's horse has no Car; the race has no player tracker");
    allCars.emplace_back(player);
    for (const ot::Ref<ot::GameObject>& ai : allAIHorsesList) {
        Car* car = ai ? ai->getComponent<Car>() : nullptr;
        if (!car) ot::Log::warning(*this, "an AI horse has no Car; it is not tracked");
        allCars.emplace_back(car);
    }
}

std::vector<int> RaceManager::GetThreeUniqueRandomIntegers() {
    const ot::GameObject* parent = pickupsParent.get();
    const int count = parent ? static_cast<int>(parent->transform().childCount()) : 0;
    std::vector<int> picked;
    // This check also guarantees that the drawing loop below ends: with 3 children and 5 asked it
    // could never find a fourth distinct index. Here that case returns 0, 1, 2 instead.
    if (noOfPickupsToShow > count) {
        if (count > 0) ot::Log::warning(*this, "more stamina pickups asked than exist");
        for (int i = 0; i < count; ++i) picked.push_back(i);
        return picked;
    }
    // A negative setting would turn into a huge size in the cast, so it is raised to 0; the loop
    // then does not run and nothing is picked.
    picked.reserve(static_cast<std::size_t>(std::max(0, noOfPickupsToShow)));
    while (static_cast<int>(picked.size()) < noOfPickupsToShow) {
        const int index = engine().random().range(0, count);
        // A repeated index is dropped and drawn again. Draws of 4, 4, 1, 6 with three asked give
        // 4, 1, 6.
        if (std::find(picked.begin(), picked.end(), index) == picked.end()) picked.push_back(index);
    }
    return picked;
}

void RaceManager::placePickups() {
    const ot::GameObject* parent = pickupsParent.get();
    if (!parent) return;
    // Hiding the children first makes the result independent of what the scene left switched on.
    for (ot::Transform* child : parent->transform().children()) child->gameObject().setActive(false);
    for (int index : GetThreeUniqueRandomIntegers()) {
        parent->transform().child(static_cast<std::size_t>(index))->gameObject().setActive(true);
    }
}

void RaceManager::chainWaypoints() {
    if (const ot::GameObject* parent = parentWaypointsListOfPlayer.get()) {
        // Children are added behind entries the scene already listed, so those come first in the
        // chain.
        for (ot::Transform* child : parent->transform().children())
            allWaypointsListOfPlayer.emplace_back(&child->gameObject());
    }
    // Written as `i + 1 <` because `size() - 1` would wrap round on an empty list. Three waypoints
    // give the links 0 to 1 and 1 to 2; the last one's own link is left as authored.
    for (std::size_t i = 0; i + 1 < allWaypointsListOfPlayer.size(); ++i) {
        const ot::GameObject* here = allWaypointsListOfPlayer[i].get();
        const ot::GameObject* next = allWaypointsListOfPlayer[i + 1].get();
        MyWaypoint* from = here ? here->getComponent<MyWaypoint>() : nullptr;
        if (!from) {
            ot::Log::warning(*this, fmt::format("guide waypoint {} has no MyWaypoint; the chain breaks there", i + 1));
            continue;
        }
        from->nextWaypoint = next ? next->getComponent<MyWaypoint>() : nullptr;
    }
}

void RaceManager::numberCheckpoints() {
    const ot::GameObject* parent = parentPositionSystem.get();
    if (!parent) {
        ot::Log::warning(*this, "no position checkpoints; the race cannot be placed");
        return;
    }
    int n = 0;
    for (ot::Transform* child : parent->transform().children()) child->gameObject().setName(std::to_string(++n));
}

void RaceManager::resetData() {
    for (const ot::Ref<ot::GameObject>& waypoint : allWaypointsListOfPlayer) {
        if (ot::GameObject* w = waypoint.get()) w->setActive(false);
    }
    const ot::GameObject* parent = parentPositionSystem.get();
    const std::size_t count = parent ? parent->transform().childCount() : 0;
    totalWayPointsOfPositionSystem = static_cast<std::int32_t>(count);
    // The index `count - 1` is evaluated only when there is a child, since 0 - 1 would wrap to a
    // huge unsigned value.
    lastWaypointOfPositionSystem = count > 0 ? &parent->transform().child(count - 1)->gameObject() : nullptr;
    const ot::Quaternion closed = ot::Quaternion::euler(kPoleClosedPitch, 0.0f, 0.0f);
    for (const ot::Ref<ot::TweenAnimation>& pole : allPoles) {
        if (ot::TweenAnimation* p = pole.get()) p->transform().setLocalRotation(closed);
    }
    // Raised last, so listeners find the counts, waypoints and poles already reset.
    eventToCallAtAwake.invoke();
}

void RaceManager::startRaceAfterCountDown() {
    for (const ot::Ref<Car>& car : allCars) {
        if (Car* c = car.get()) {
            c->startShowingPosition();
        } else {
            ot::Log::warning(*this, "a racer has no tracker; it is skipped");
        }
    }
    if (!allWaypointsListOfPlayer.empty()) {
        // Only the head of the chain is shown; the reset left the others hidden.
        if (ot::GameObject* first = allWaypointsListOfPlayer.front().get()) first->setActive(true);
    }
    for (const ot::Ref<ot::TweenAnimation>& pole : allPoles) {
        if (ot::TweenAnimation* p = pole.get()) p->restart();
    }
    eventToCallAtRaceStartAfterCountDown.invoke();
}

void RaceManager::clearRaceData() {
    // Trackers are stopped while the AI horses that carry them still exist; the destruction
    // follows.
    for (const ot::Ref<Car>& car : allCars) {
        if (Car* c = car.get()) c->stopTracking();
    }
    for (const ot::Ref<ot::GameObject>& horse : allAIHorsesList) engine().destroy(horse.get());
}

void RaceManager::ObjToDestroy(ot::Ref<ot::GameObject> objToDestroy) { engine().destroy(objToDestroy.get()); }

void RaceManager::describeScreen(std::vector<std::string>& lines) const {
    int open = 0;
    for (const ot::Ref<ot::TweenAnimation>& pole : allPoles) {
        if (const ot::TweenAnimation* p = pole.get()) {
            // A pole counts as open within 1 degree of no rotation. Closed at a pitch of -90 it is
            // 90 degrees away and adds 0. Unset poles are not tested but still count in the
            // printed total.
            open += ot::Quaternion::angle(p->transform().localRotation(), ot::Quaternion::identity()) < 1.0f ? 1 : 0;
        }
    }
    lines.push_back(fmt::format("race track: {} checkpoints, {} laps, {} racers, start poles {} of {} open",
                                totalWayPointsOfPositionSystem, totalLaps, allCars.size(), open, allPoles.size()));
}
