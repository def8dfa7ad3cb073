/*
 * Passes button calls on to controllers found through their static `instance`, and logs a warning
 * when one is absent. Two timed behaviours are run here: holding punch or kick repeats a relay
 * call until release, and the end of a reverse starts a routine that pushes the bike forward and
 * then freezes it briefly. bikeStopRunning_ and bikeStopId_ track that routine, so that a restart
 * or onDisable can stop it and bring axis and body back to rest.
 */
#include "game/gameplay/hud/UIManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/fight/MySniperZoomController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/phone/MobilePhoneController.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "platform/input/VirtualInput.h"

namespace {

// `field` is only used to name the unset reference in the warning.
void setActiveIfSet(const UIManager& manager, const ot::Ref<ot::GameObject>& object, bool value, const char* field) {
    if (ot::GameObject* o = object.get()) {
        o->setActive(value);
    } else {
        ot::Log::warning(manager, fmt::format("{} is not set", field));
    }
}

}  // namespace

void UIManager::registerMethods(ot::ClassInfo& cls) {
    cls.method("setIsONVehicle", &UIManager::setIsONVehicle);
    cls.method("applyBrakesToBike", &UIManager::applyBrakesToBike);
    cls.method("setStartReversingBool", &UIManager::setStartReversingBool);
    // The method has two overloads, so the cast is needed to choose the one that takes a scene
    // object.
    cls.method("setCurrentBikeRigidBody",
               static_cast<void (UIManager::*)(ot::Ref<ot::GameObject>)>(&UIManager::setCurrentBikeRigidBody));
    cls.method("setAirGroundDash", &UIManager::setAirGroundDash);
    cls.method("showHideEnterVehicleButton", &UIManager::showHideEnterVehicleButton);
    cls.method("showHideHookButton", &UIManager::showHideHookButton);
    cls.method("stopBikeAfterReverse", &UIManager::stopBikeAfterReverse);
    cls.method("showMobile", &UIManager::showMobile);
    cls.method("hideMobile", &UIManager::hideMobile);
    cls.method("enterFightingRoom", &UIManager::enterFightingRoom);
    cls.method("exitFightingRoom", &UIManager::exitFightingRoom);
    cls.method("startFight", &UIManager::startFight);
    cls.method("callHorse", &UIManager::callHorse);
    cls.method("startRace", &UIManager::startRace);
    // holdRepeat is given this name and the kick one as strings, so a rename must be made in both
    // places.
    cls.method("punchButtonHelper", &UIManager::punchButtonHelper);
    cls.method("kickButtonHelper", &UIManager::kickButtonHelper);
    cls.method("PunchButton", &UIManager::PunchButton);
    cls.method("KickButton", &UIManager::KickButton);
    cls.method("sniperZoom", &UIManager::sniperZoom);
}

void UIManager::awake() { instance = this; }

// The old value decides: a call made while reversing starts the stop sequence, whatever the new
// value is.
void UIManager::setStartReversingBool(bool val) {
    if (startReversing) stopBikeAfterReverse();
    startReversing = val;
}

void UIManager::setCurrentBikeRigidBody(ot::Rigidbody* rb) { bikeRigid = rb; }

// An empty reference clears the stored body silently; an object without a rigid body clears it
// too, but with a warning.
void UIManager::setCurrentBikeRigidBody(ot::Ref<ot::GameObject> bike) {
    ot::GameObject* object = bike.get();
    ot::Rigidbody* body = object ? object->getComponent<ot::Rigidbody>() : nullptr;
    if (object && !body) ot::Log::warning(*this, object->name() + " has no rigid body; no bike body set");
    setCurrentBikeRigidBody(body);
}

void UIManager::showHideEnterVehicleButton(bool val) {
    setActiveIfSet(*this, EnterVehicleButton, val, "EnterVehicleButton");
}

// On a vehicle the button is hidden even when `val` is true. The vehicle state is read only at
// this call, so a later change does not update the button by itself.
void UIManager::showHideHookButton(bool val) { setActiveIfSet(*this, HookButton, val && !isOnVehicle, "HookButton"); }

void UIManager::stopBikeAfterReverse() {
    // The earlier sequence must end first, or two of them would write the same axis and body at
    // overlapping times.
    if (bikeStopRunning_) stopRoutine(bikeStopId_);
    bikeStopRunning_ = false;
    if (!isActiveAndEnabled()) {
        // No frames to run the sequence in: leave the bike as the sequence would.
        finishBikeStop();
        return;
    }
    bikeStopRunning_ = true;
    bikeStopId_ = startRoutine(bikeStopSequence());
}

// Pushes forward against the reverse motion, lets go of the axis, then makes the body kinematic so
// that forces no longer move it, and finally releases it. The flag is cleared last, so an
// interruption at either wait still counts as running and gets cleaned up.
ot::Routine UIManager::bikeStopSequence() {
    ot::VirtualInput& axes = ot::VirtualInput::of(engine());
    axes.setAxis(ot::VirtualInput::kVerticalBike, 1.0f);
    co_await ot::gameSeconds(kBikeStopPushSeconds);
    axes.setAxis(ot::VirtualInput::kVerticalBike, 0.0f);
    holdBike(true);
    co_await ot::gameSeconds(kBikeStopHoldSeconds);
    holdBike(false);
    bikeStopRunning_ = false;
}

// Without a bike body only the axis steps run.
void UIManager::holdBike(bool still) {
    if (ot::Rigidbody* body = bikeRigid.get()) body->isKinematic = still;
}

// Fits an interruption in either phase: it zeroes the axis left over from the push and releases
// the body left over from the hold, and repeating either step does no harm.
void UIManager::finishBikeStop() {
    ot::VirtualInput::of(engine()).setAxis(ot::VirtualInput::kVerticalBike, 0.0f);
    holdBike(false);
}

void UIManager::fightRelay(bool kick) {
    // Looked up on every call, so a fight controller that appears later is used even after the
    // warning was given.
    if (MyTargetController* fight = MyTargetController::instance.get()) {
        fight->punchAction(kick);
    } else if (!reportedNoFight_) {
        // Once: a held button would repeat it ten times a second.
        reportedNoFight_ = true;
        ot::Log::warning(*this, "no fight controller; the punch and kick buttons do nothing");
    }
}

void UIManager::punchButtonHelper() { fightRelay(false); }

void UIManager::kickButtonHelper() { fightRelay(true); }

// A second press while held starts the timing again.
void UIManager::holdRepeat(const char* relay, bool pressed) {
    cancelInvoke(relay);
    if (pressed) invokeRepeating(relay, 0.0f, kHoldRepeatSeconds);
}

void UIManager::PunchButton(bool value) { holdRepeat("punchButtonHelper", value); }

void UIManager::KickButton(bool value) { holdRepeat("kickButtonHelper", value); }

// The scene passes the slider's object rather than a number, so the value is read here at the
// moment of the call.
void UIManager::sniperZoom(ot::Ref<ot::GameObject> val) {
    const ot::GameObject* object = val.get();
    const ot::Slider* slider = object ? object->getComponent<ot::Slider>() : nullptr;
    if (!slider) {
        ot::Log::warning(*this, "sniperZoom needs the zoom slider's object; the zoom stays");
        return;
    }
    MySniperZoomController* zoom = MySniperZoomController::instance.get();
    if (!zoom) {
        ot::Log::warning(*this, "no MySniperZoomController; the zoom stays");
        return;
    }
    zoom->setZoom(slider->value());
}

// Routines stop with the object: a sequence cut short must not leave the bike pushed or frozen.
void UIManager::onDisable() {
    // With no sequence running, the axis and the body are left untouched.
    if (!bikeStopRunning_) return;
    stopRoutine(bikeStopId_);
    bikeStopRunning_ = false;
    finishBikeStop();
}

void UIManager::showMobile() {
    // The phone is looked up at each press, so no reference to it is kept here.
    if (MobilePhoneController* phone = MobilePhoneController::instance.get()) {
        phone->showMobile();
    } else {
        ot::Log::warning(*this, "no phone; showMobile does nothing");
    }
}

void UIManager::hideMobile() {
    if (MobilePhoneController* phone = MobilePhoneController::instance.get()) {
        phone->hideMobile();
    } else {
        ot::Log::warning(*this, "no phone; hideMobile does nothing");
    }
}

void UIManager::enterFightingRoom() {
    if (FightingRoomController* room = FightingRoomController::instance.get()) {
        room->enterRoom();
    } else {
        ot::Log::warning(*this, "no fighting room; enterFightingRoom does nothing");
    }
}

void UIManager::exitFightingRoom() {
    if (FightingRoomController* room = FightingRoomController::instance.get()) {
        room->exitRoom();
    } else {
        ot::Log::warning(*this, "no fighting room; exitFightingRoom does nothing");
    }
}

// Only opens the bet panel; no fight is started in this method.
void UIManager::startFight() {
    if (FightingBetController* bet = FightingBetController::instance.get()) {
        bet->showBetPanel();
    } else {
        ot::Log::warning(*this, "no bet panel; startFight does nothing");
    }
}

void UIManager::callHorse() {
    if (GameController* hub = GameController::instance.get()) {
        hub->callHorse();
    } else {
        ot::Log::warning(*this, "no GameController; the horse is not called");
    }
}

// The states after the first are independent and can add up, as in "controls: on a vehicle,
// braking, reversing".
void UIManager::describeScreen(std::vector<std::string>& lines) const {
    std::string line = isOnVehicle ? "controls: on a vehicle" : "controls: on foot";
    if (airGroundDash) line += ", dashing";
    if (applyBrakes) line += ", braking";
    if (startReversing) line += ", reversing";
    lines.push_back(line);
}
