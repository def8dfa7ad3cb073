/*
 * Runs a vehicle that one driver at a time can enter, steer and leave. Each frame update takes one
 * of two paths: a driven vehicle checks for the exit button and otherwise drives, while a free one
 * looks for the tagged driver within reach and may let it in. driver_ is the state both paths
 * depend on: enter sets it, exit clears it, and drivenBy scans the vehicles for it, so no separate
 * record of who drives what has to be kept in step. Subclasses can change the throttle axis, the
 * permission to move and the name shown.
 */
#include "platform/vehicle/Vehicle.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "platform/character/CharacterController.h"
#include "platform/character/GroundProbe.h"
#include "platform/input/VirtualInput.h"

namespace ot {

void Vehicle::registerMethods(ClassInfo& cls) {
    cls.method("enter", &Vehicle::enter);
    cls.method("exit", &Vehicle::exit);
}

void Vehicle::awake() {
    gameObject().setTag(kVehicleTag);
    input_ = &VirtualInput::of(engine());
}

Vehicle* Vehicle::drivenBy(const Engine& engine, const GameObject& who) {
    for (Vehicle* vehicle : engine.findObjectsOfType<Vehicle>()) {
        if (vehicle->driver_.get() == &who) return vehicle;
    }
    return nullptr;
}

// The driver found once is kept until it is gone, so a free vehicle costs no search per frame.
GameObject* Vehicle::findDriver() {
    if (!candidate_) candidate_ = engine().findWithTag(kDriverTag);
    GameObject* who = candidate_.get();
    // An inactive driver counts as none but stays the candidate, so it is picked up again without
    // a search once it is active.
    return who && who->activeInHierarchy() ? who : nullptr;
}

bool Vehicle::within(const GameObject& who) const {
    return Vector3::distance(who.transform().position(), transform().position()) <= reach;
}

bool Vehicle::nearestFreeFor(const GameObject& who) const {
    const float mine = Vector3::distance(who.transform().position(), transform().position());
    for (const Vehicle* other : engine().findObjectsOfType<Vehicle>()) {
        // Only enabled, undriven vehicles that have the driver within their own reach compete.
        // With such a vehicle at 2 m and this one at 2.5 m, this one gives way.
        if (other == this || other->driven() || !other->isActiveAndEnabled() || !other->within(who)) continue;
        const float theirs = Vector3::distance(who.transform().position(), other->transform().position());
        // Equal distances go to the older vehicle, so exactly one is entered.
        if (theirs < mine || (theirs == mine && other->creationOrder() < creationOrder())) return false;
    }
    return true;
}

void Vehicle::start() { falling_ = dropToGround; }

void Vehicle::update() {
    if (!input_) input_ = &VirtualInput::of(engine());
    if (falling_ && !driven()) {
        // falling_ clears when fall returns true. It stays set while somebody drives, so a fall
        // cut short by a driver can resume afterwards, from zero speed because enter resets
        // fallSpeed_.
        falling_ =
            !GroundProbe::fall(engine().physics(), transform(), groundLevel, engine().clock().deltaTime(), fallSpeed_);
    }
    const VirtualInput& input = *input_;
    const bool pressed = engine().input().anyDown();
    if (driven()) {
        if (pressed && input.getButtonDown(VirtualInput::kExitVehicle)) {
            exit();
            // Returning here keeps the press that let the driver out from also being read as a
            // press to enter.
            return;
        }
        drive(input);
        return;
    }
    GameObject* who = findDriver();
    const bool near = who && within(*who);
    // Whether the driver drives another vehicle is asked only when reach begins or a button goes
    // down, so standing beside a vehicle costs no search per frame.
    if (!near) {
        setInReach(false);
    } else if (!inReach_ || pressed) {
        const bool free = !drivenBy(engine(), *who);
        setInReach(free);
        if (free && pressed && input.getButtonDown(VirtualInput::kEnterVehicle) && nearestFreeFor(*who)) enter(who);
    }
}

void Vehicle::setInReach(bool value) {
    if (inReach_ == value) return;
    inReach_ = value;
    onDriverInReach.invoke(value);
}

void Vehicle::enter(Ref<GameObject> who) {
    GameObject* driver = who.get();
    if (!driver) {
        Log::warning(*this, "no driver given; nobody enters");
        return;
    }
    if (driven()) {
        Log::warning(*this, fmt::format("already driven by {}; {} stays out", driver_->name(), driver->name()));
        return;
    }
    if (Vehicle* other = drivenBy(engine(), *driver)) {
        Log::warning(*this, fmt::format("{} already drives {}", driver->name(), other->gameObject().name()));
        return;
    }
    driver_ = driver;
    fallSpeed_ = 0.0f;  // a driver holds the vehicle where it is
    if (auto* controller = driver->getComponent<CharacterController>()) controller->setEnabled(false);
    seatDriver();
    setInReach(false);
    onEntered.invoke(Ref<GameObject>(&gameObject()));
}

void Vehicle::exit() {
    if (!driven()) return;
    GameObject& driver = *driver_;
    // Cleared before the event is raised, so handlers of onExited see a free vehicle and a nested
    // exit returns at once.
    driver_ = nullptr;
    // The exit point is computed from the vehicle's position, so the vehicle has to settle first.
    settle();
    driver.transform().setPosition(transform().transformPoint(exitOffset));
    if (auto* controller = driver.getComponent<CharacterController>()) controller->setEnabled(true);
    onExited.invoke(Ref<GameObject>(&gameObject()));
}

float Vehicle::throttle(const VirtualInput& input) const { return input.getAxis(VirtualInput::kVertical); }

void Vehicle::drive(const VirtualInput& input) {
    const float dt = engine().clock().deltaTime();
    const float ahead = throttle(input);
    if (canMove() && ahead != 0.0f) {
        // Steering follows the direction of travel, as wheels do.
        const float steer = input.getAxis(VirtualInput::kHorizontal) * (ahead < 0.0f ? -1.0f : 1.0f);
        transform().rotate({0.0f, steer * turnSpeed * dt, 0.0f});
        // forward is read after the turn, so the step follows the new heading: full throttle at 12
        // m/s for 0.02 s moves 0.24 m.
        transform().translate(transform().forward() * (ahead * speed * dt));
    }
    seatDriver();
}

void Vehicle::seatDriver() {
    if (GameObject* driver = driver_.get()) {
        driver->transform().setPositionAndRotation(transform().transformPoint(seatOffset), transform().rotation());
    }
}

void Vehicle::settle() {
    if (settleOnExit) GroundProbe::drop(engine().physics(), transform(), groundLevel);
}

// A vehicle switched off or destroyed lets its driver out where it stands.
void Vehicle::onDisable() { exit(); }

void Vehicle::describeScreen(std::vector<std::string>& lines) const {
    if (GameObject* driver = driver_.get()) {
        lines.push_back(fmt::format("{} driven by {}", kind(), driver->name()));
    } else {
        lines.push_back(fmt::format("{} free{}", kind(), inReach_ ? ", driver in reach" : ""));
    }
}

}  // namespace ot
