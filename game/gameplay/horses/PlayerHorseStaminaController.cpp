/*
 * Drains the horse's stamina while it sprints and moves, and refills it otherwise. startSprint and
 * stopSprint keep the buttons, the sprint event and `isSprinting` in step, and update calls
 * stopSprint itself when the stamina runs out. The maximum lives in the preferences, so upgrades
 * last beyond the scene.
 */
#include "game/gameplay/horses/PlayerHorseStaminaController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "platform/animal/BoolEvent.h"

void PlayerHorseStaminaController::registerMethods(ot::ClassInfo& cls) {
    cls.method("startSprint", &PlayerHorseStaminaController::startSprint);
    cls.method("stopSprint", &PlayerHorseStaminaController::stopSprint);
    cls.method("setIsMoving", &PlayerHorseStaminaController::setIsMoving);
    cls.method("refillCurrentStamina", &PlayerHorseStaminaController::refillCurrentStamina);
    cls.method("IncreaseStamina", &PlayerHorseStaminaController::IncreaseStamina);
}

void PlayerHorseStaminaController::awake() { instance = this; }

void PlayerHorseStaminaController::start() {
    // Reads back what IncreaseStamina saved, or the default when nothing is stored; the horse then
    // starts with a full bar.
    maxStamina = engine().prefs().getFloat(kMaxStaminaKey, kDefaultMaxStamina);
    currentStamina = maxStamina;
    if (ot::Slider* bar = staminaSlider.get()) {
        bar->setRange(0.0f, maxStamina);
        bar->setValue(currentStamina);
    }
}

// Exactly one of the two buttons is active at a time, provided both are set.
void PlayerHorseStaminaController::showSprintButtons(bool sprinting) {
    if (ot::GameObject* on = sprintOnButton.get()) on->setActive(!sprinting);
    if (ot::GameObject* off = sprintOffButton.get()) off->setActive(sprinting);
}

void PlayerHorseStaminaController::raiseSprint(bool on) {
    if (ot::BoolEvent* channel = setSprint.get()) {
        channel->raise(on);
    } else if (!reportedNoEvent_) {
        ot::Log::warning(*this, "no sprint event; the horse does not hear the sprint switch");
        reportedNoEvent_ = true;
    }
}

void PlayerHorseStaminaController::startSprint() {
    showSprintButtons(true);
    raiseSprint(true);
    isSprinting = true;
}

void PlayerHorseStaminaController::stopSprint() {
    showSprintButtons(false);
    raiseSprint(false);
    isSprinting = false;
}

// Raises the ceiling only. The current stamina is unchanged, and update fills the added room at
// the regeneration rate.
void PlayerHorseStaminaController::IncreaseStamina() {
    maxStamina += kUpgradeStep;
    if (ot::Slider* bar = staminaSlider.get()) bar->setMaxValue(maxStamina);
    engine().prefs().setFloat(kMaxStaminaKey, maxStamina);
}

void PlayerHorseStaminaController::update() {
    if (!infiniteSprint) {
        const float dt = engine().clock().deltaTime();
        // Needs all three conditions, so a horse standing still with sprint on regenerates. Rates
        // are per second: a drain of 10 over a 0.02 second frame costs 0.2.
        if (isSprinting && currentStamina > 0.0f && isMoving) {
            currentStamina -= staminaDrainRate * dt;
        } else if (currentStamina < maxStamina) {
            currentStamina += staminaRegenRate * dt;
        }
        // Trims the overshoot of a frame at either end. The inner max keeps the upper bound from
        // going below 0, as std::clamp requires bounds in order.
        currentStamina = std::clamp(currentStamina, 0.0f, std::max(maxStamina, 0.0f));
        if (currentStamina <= 0.0f) stopSprint();
    }
    // Outside the infinite sprint test, so the bar still shows stamina changed elsewhere while
    // draining is off.
    if (ot::Slider* bar = staminaSlider.get()) bar->setValue(currentStamina);
}

void PlayerHorseStaminaController::describeScreen(std::vector<std::string>& lines) const {
    // Only the current value is rounded: 42.6 of 100 reads "horse stamina 43/100".
    std::string line = "horse stamina " + ot::NumberText::shortest(std::round(currentStamina)) + "/" +
                       ot::NumberText::shortest(maxStamina);
    if (isSprinting) line += ", sprinting";
    if (infiniteSprint) line += ", infinite sprint";
    lines.push_back(line);
}
