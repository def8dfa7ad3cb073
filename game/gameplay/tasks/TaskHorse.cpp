#include "game/gameplay/tasks/TaskHorse.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

bool TaskHorse::playerRides() { return false; }

bool TaskHorse::place(const ot::Object& from, ot::GameObject& horse, const ot::Vector3& /*position*/,
                      const ot::Quaternion& /*rotation*/) {
    ot::Log::warning(from, "the horse " + horse.name() + " has no animal controller; it stays where it is");
    return false;
}

void TaskHorse::dismountRider(ot::GameObject& /*mount*/) {}
