#include "platform/character/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace ot {

namespace {

std::string wholeNumber(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

}  // namespace

void CharacterController::registerMethods(ClassInfo& cls) {
    cls.method("setHealth", &CharacterController::setHealth);
    cls.method("resetHealth", &CharacterController::resetHealth);
    cls.method("takeDamage", &CharacterController::takeDamage);
}

void CharacterController::setMaxHealth(float value) {
    if (!(value > 0.0f) || std::isinf(value)) {
        Log::error("CharacterController on " + name() + ": maximum health must be above 0; kept at " +
                   wholeNumber(maxHealth_));
        return;
    }
    maxHealth_ = value;
    if (health_ > maxHealth_) health_ = maxHealth_;
}

void CharacterController::setHealth(float value) {
    if (std::isnan(value)) {
        Log::error("CharacterController on " + name() + ": health that is not a number is refused");
        return;
    }
    health_ = std::clamp(value, 0.0f, maxHealth_);
    if (health_ > 0.0f) {
        dead_ = false;
    } else if (!dead_) {
        die();
    }
}

void CharacterController::takeDamage(float amount) {
    if (!(amount >= 0.0f)) {
        Log::error("CharacterController on " + name() + ": damage must be 0 or more; refused");
        return;
    }
    if (dead_) return;
    health_ = std::max(0.0f, health_ - amount);
    onReceiveDamage.invoke(amount);
    if (health_ <= 0.0f && !dead_) die();
}

void CharacterController::die() {
    dead_ = true;
    onDead.invoke(Ref<GameObject>(gameObject()));
}

void CharacterController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = "health " + wholeNumber(health_) + "/" + wholeNumber(maxHealth_);
    if (dead_) line += " (dead)";
    lines.push_back(line);
}

}  // namespace ot
