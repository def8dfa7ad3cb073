#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class GameObject;
class TweenAnimation;
}  // namespace ot

class Car;

// One race level: on creation it hands itself to the race controller and sets the track up (pickups
// drawn, guide waypoints chained, checkpoints numbered 1 to n by child order, start poles closed),
// then raises `eventToCallAtAwake`, which the level wires to the countdown. At its first frame it
// lists the racers: the player's horse first, then the AI horses.
class RaceManager : public ot::Component, public ot::Inspectable {
    OT_CLASS(RaceManager, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kPoleClosedPitch = -90.0f;

    ot::Ref<ot::GameObject> parentWaypointsListOfPlayer;
    std::vector<ot::Ref<ot::GameObject>> allWaypointsListOfPlayer;
    std::vector<ot::Ref<Car>> allCars;
    std::vector<ot::Ref<ot::GameObject>> allAIHorsesList;
    std::int32_t totalLaps = 1;
    std::vector<ot::Ref<ot::TweenAnimation>> allPoles;
    ot::WiredEvent eventToCallAtAwake;
    ot::WiredEvent eventToCallAtRaceStartAfterCountDown;
    ot::Ref<ot::GameObject> parentPositionSystem;
    ot::Ref<ot::GameObject> pickupsParent;
    std::int32_t noOfPickupsToShow = 3;
    std::int32_t totalWayPointsOfPositionSystem = 0;
    ot::Ref<ot::GameObject> lastWaypointOfPositionSystem;

    // Distinct child indices of `pickupsParent`, as many as shown per race: all of them (with a
    // warning) when more are asked than exist, none on a track without pickups.
    std::vector<int> GetThreeUniqueRandomIntegers();
    void resetData();
    void startRaceAfterCountDown();
    // Every tracker's refresh stops and the AI horses go.
    void clearRaceData();
    void ObjToDestroy(ot::Ref<ot::GameObject> objToDestroy);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    void placePickups();
    void chainWaypoints();
    void numberCheckpoints();
};
