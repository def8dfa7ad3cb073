#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class BoolEvent;
class GameObject;
class Slider;
}  // namespace ot

// The horse's sprint stamina: it drains while the horse sprints and moves, refills otherwise (also
// while a sprint is on but the horse stands), and running out stops the sprint. The maximum is kept
// under "HorseMaxStamina" and grows by 5 per upgrade; the infinite sprint freezes the bar.
class PlayerHorseStaminaController : public ot::Component, public ot::Inspectable {
    OT_CLASS(PlayerHorseStaminaController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kMaxStaminaKey = "HorseMaxStamina";
    static constexpr float kDefaultMaxStamina = 100.0f;
    static constexpr float kUpgradeStep = 5.0f;

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<PlayerHorseStaminaController> instance;

    // Raised with true to switch the horse's sprint on, false to switch it off.
    ot::Ref<ot::BoolEvent> setSprint;
    float maxStamina = kDefaultMaxStamina;
    float currentStamina = kDefaultMaxStamina;
    float staminaRegenRate = 10.0f;
    float staminaDrainRate = 20.0f;
    ot::Ref<ot::Slider> staminaSlider;
    ot::Ref<ot::GameObject> sprintOnButton;
    ot::Ref<ot::GameObject> sprintOffButton;
    bool isSprinting = false;
    bool isMoving = false;
    bool infiniteSprint = false;
    // Where a caught wild horse's rope is tied.
    ot::Ref<ot::GameObject> horseAttachPoint;

    void startSprint();
    void stopSprint();
    void setIsMoving(bool val) { isMoving = val; }
    void refillCurrentStamina() { currentStamina = maxStamina; }
    void IncreaseStamina();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void showSprintButtons(bool sprinting);
    void raiseSprint(bool on);
    bool reportedNoEvent_ = false;
};
