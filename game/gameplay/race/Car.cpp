/*
 * Turns contacts with numbered checkpoints into laps, a progress score and a place for one racer.
 * startShowingPosition() copies the race's checkpoint data and starts the timer; from then on
 * onTriggerEnter() advances the counts, while ManualUpdate() compares the scores of the racers.
 * Both look the race up anew through HorseRacingController and only warn when there is none.
 * finish() ends the refresh and hands over the place ManualUpdate() stored last.
 */
#include "game/gameplay/race/Car.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/race/RaceManager.h"
#include "platform/animal/AnimalAIControl.h"

namespace {

RaceManager* runningRace() {
    HorseRacingController* races = HorseRacingController::instance.get();
    return races ? races->currentRace.get() : nullptr;
}

// The whole name as a decimal number, or false.
bool checkpointNumber(const std::string& name, int& n) {
    const char* first = name.data();
    const char* last = first + name.size();
    auto [end, error] = std::from_chars(first, last, n);
    // The end test rejects trailing characters: "12" gives 12, while "12b" stops at the b and
    // fails. An empty name or a number too large for int fails through the error code.
    return error == std::errc() && end == last && first != last;
}

}  // namespace

void Car::registerMethods(ot::ClassInfo& cls) {
    cls.method("startShowingPosition", &Car::startShowingPosition);
    cls.method("ManualUpdate", &Car::ManualUpdate);
    cls.method("Initialize", &Car::Initialize);
}

// Leaves the racer untracked with zero counts until startShowingPosition() is called.
void Car::onEnable() {
    cancelInvoke();
    resetCounts();
}

void Car::Initialize() { resetCounts(); }

void Car::resetCounts() {
    currentWaypoint_ = 0;
    currentLap_ = 0;
    cpt_waypoint_ = 0;
}

void Car::startShowingPosition() {
    cancelInvoke();
    resetCounts();
    MyPos_ = 0;
    const RaceManager* race = runningRace();
    if (!race) {
        ot::Log::warning(*this, "no race is running; the position is not tracked");
        return;
    }
    // Until checkpoint 1 is passed, the distance is measured from this object. A racer whose
    // lastWaypoint_ is empty cannot be ranked.
    lastWaypoint_ = race->lastWaypointOfPositionSystem;
    nbWaypoint_ = race->totalWayPointsOfPositionSystem;
    totalCars_ = static_cast<int>(race->allCars.size());
    if (isPlayer) {
        positonText_ = HorseRacingController::firstChildText(HorseRacingController::instance->PosText);
        if (!positonText_) ot::Log::warning(*this, "the race HUD has no position text; the place is not shown");
    }
    // The first refresh comes after one full interval, so MyPos_ stays 0 until then. tracking()
    // asks for the same string; change both together.
    invokeRepeating("ManualUpdate", kRefreshSeconds, kRefreshSeconds);
}

// Laps outweigh checkpoints, and checkpoints outweigh distance. With the default weights, lap 1,
// checkpoint 3 and 12 units from lastWaypoint_ give 10000 + 300 + 12 = 10312. The ranking relies
// on distances staying below WAYPOINT_VALUE and on a lap's checkpoints adding up to less than
// LAP_VALUE.
float Car::GetDistance() const {
    const ot::GameObject* last = lastWaypoint_.get();
    const float ridden = last ? ot::Vector3::distance(transform().position(), last->transform().position()) : 0.0f;
    return ridden + static_cast<float>(currentWaypoint_ * WAYPOINT_VALUE) + static_cast<float>(currentLap_ * LAP_VALUE);
}

int Car::GetCarPosition(const std::vector<ot::Ref<Car>>& allCars) const {
    if (!lastWaypoint_) return 0;
    const float mine = GetDistance();
    int ahead = 0;
    for (const ot::Ref<Car>& entry : allCars) {
        const Car* other = entry.get();
        if (!other || !other->lastWaypoint_) return 0;
        // Equal scores share a place: 500, 500 and 320 rank 1, 1 and 3.
        if (other != this && other->GetDistance() > mine) ++ahead;
    }
    return 1 + ahead;
}

const char* Car::suffixFor(int place) {
    switch (place) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

void Car::ManualUpdate() {
    if (!lastWaypoint_) return;
    const RaceManager* race = runningRace();
    if (!race) {
        ot::Log::warning(*this, "no race is running; the place is not refreshed");
        return;
    }
    MyPos_ = GetCarPosition(race->allCars);
    if (isPlayer) {
        if (ot::Text* label = positonText_.get()) label->setText(fmt::format("Pos: {}/{}", MyPos_, totalCars_));
        return;
    }
    if (ot::Text* number = PosText.get()) number->setText(std::to_string(MyPos_));
    if (ot::Text* suffix = AlpText.get()) suffix->setText(suffixFor(MyPos_));
}

void Car::onTriggerEnter(ot::Collider& other) {
    ot::GameObject& checkpoint = other.gameObject();
    if (!checkpoint.compareTag(kCheckpointTag)) return;
    int n = 0;
    if (!checkpointNumber(checkpoint.name(), n)) {
        ot::Log::warning(*this, fmt::format("checkpoint \"{}\" has no number; it is ignored", checkpoint.name()));
        return;
    }
    crossCheckpoint(checkpoint, n);
}

void Car::crossCheckpoint(ot::GameObject& checkpoint, int n) {
    const RaceManager* race = runningRace();
    if (!race) {
        ot::Log::warning(*this, "no race is running; the checkpoint does not count");
        return;
    }
    const int totalLaps = race->totalLaps;
    // Takes the number of whichever checkpoint was touched and feeds the score; cpt_waypoint_
    // below moves only in order and decides the laps.
    currentWaypoint_ = n;
    // A lap closes at checkpoint 1, once all the others were passed in order. With 5 checkpoints
    // and 2 laps, the first return to checkpoint 1 shows lap 2; the second makes lapBegun 3, which
    // is above 2, and finishes the race.
    if (n == 1 && cpt_waypoint_ == nbWaypoint_) {
        cpt_waypoint_ = 0;
        ++currentLap_;
        const int lapBegun = currentLap_ + 1;
        if (lapBegun > totalLaps) {
            finish(checkpoint);
        } else if (isPlayer) {
            HorseRacingController::instance->incrementLapAndCheckForPlayer(lapBegun);
        }
    } else if (n == nbWaypoint_ && currentLap_ == totalLaps) {
        // With totalLaps 0 the race ends here, at the last checkpoint, since currentLap_ is still
        // 0.
        finish(checkpoint);
    }
    // Must follow the lap test: the reset to 0 there lets checkpoint 1 also count as the first of
    // the new lap. In the opposite order it would go uncounted, and checkpoint 2 would then be
    // refused.
    if (n == cpt_waypoint_ + 1) {
        lastWaypoint_ = &checkpoint;
        ++cpt_waypoint_;
    }
}

void Car::finish(ot::GameObject& checkpoint) {
    cancelInvoke();
    if (!isPlayer) {
        stopAIHorse();
        return;
    }
    // The instance is present here because crossCheckpoint() has just found the race through it.
    HorseRacingController::instance->raceFinished(MyPos_);
    // Spent for every racer: the player's finish line counts no more.
    checkpoint.setTag(kUsedCheckpointTag);
}

void Car::stopAIHorse() {
    ot::Transform* first = transform().child(0);
    auto* ai = first ? first->gameObject().getComponent<ot::AnimalAIControl>() : nullptr;
    if (!ai) {
        ot::Log::warning(*this, fmt::format("{} has no AI control on its first child; it is not stopped", name()));
        return;
    }
    ai->setEnabled(false);
}

void Car::describeScreen(std::vector<std::string>& lines) const {
    if (!lastWaypoint_) return;
    const std::string place = MyPos_ > 0 ? fmt::format("{}{}", MyPos_, suffixFor(MyPos_)) : "not placed yet";
    lines.push_back(fmt::format("racer {}: {}, lap {}, checkpoint {}{}", name(), place, currentLap_, cpt_waypoint_,
                                tracking() ? "" : ", finished"));
}
