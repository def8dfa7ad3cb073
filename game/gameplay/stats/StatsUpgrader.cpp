/*
 * Runs the shop for health and stamina, and the display of the health offer. A purchase checks the
 * wallet, then calls a shared service step that charges, applies the effect and raises the success
 * event, and finally shows a toast. The ad rewards enter at that same service step, skipping the
 * check, and delay their toast. Apart from this, update compares the active character's health
 * with its maximum each frame and switches the refill buttons and their shine.
 */
#include "game/gameplay/stats/StatsUpgrader.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/character/CharacterController.h"
#include "platform/fx/ShineEffect.h"

namespace {

constexpr const char* kLowBalanceMsg = "First earn some cash by playing game.";
constexpr const char* kLowBalanceTitle = "Low Balance!";
constexpr const char* kHealthMsg = "Health refilled to max level.";
constexpr const char* kHealthTitle = "Health Refilled!";
constexpr const char* kStaminaMsg = "Player and horse stamina increased by 5%.";
constexpr const char* kStaminaTitle = "Stamina Increased!";

}  // namespace

void StatsUpgrader::registerMethods(ot::ClassInfo& cls) {
    cls.method("refillHealth", &StatsUpgrader::refillHealth);
    cls.method("increaseStamina", &StatsUpgrader::increaseStamina);
    cls.method("incStaminaNowByAd", &StatsUpgrader::incStaminaNowByAd);
    cls.method("refillHealthNowByAd", &StatsUpgrader::refillHealthNowByAd);
}

void StatsUpgrader::awake() { instance = this; }

void StatsUpgrader::update() {
    const PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get();
    // The on-foot controller must be present even while riding; without it the buttons keep their
    // last state.
    if (!bridge || !bridge->onFootController) return;
    const ot::CharacterController* active =
        bridge->isOnHorse ? bridge->riderController.get() : bridge->onFootController.get();
    if (!active) return;
    // Any difference from the maximum counts as hurt, so the buttons go away only when the two
    // values are equal.
    const bool hurt = active->currentHealth() != active->maxHealth();
    // The state is written only when it differs, so the buttons are not switched again on every
    // frame.
    if (ot::GameObject* buttons = HealthButtons.get(); buttons && buttons->activeSelf() != hurt) {
        buttons->setActive(hurt);
    }
    if (ot::ShineEffect* shine = refillHealthButtonShiny.get(); shine && shine->enabled() != hurt) {
        shine->setEnabled(hurt);
    }
}

void StatsUpgrader::toast(const std::string& msg, const std::string& title) const {
    GameController::toastFrom(*this, msg, title, "the toast");
}

bool StatsUpgrader::canPay(int price) const {
    const ComboPointsController* wallet = ComboPointsController::instance.get();
    if (!wallet) {
        ot::Log::warning(*this, "no ComboPointsController; nothing is sold");
        return false;
    }
    // The comparison is strict: with a price of 50, a wallet of 50 is refused and 51 is accepted.
    return wallet->cash > price;
}

void StatsUpgrader::pay(int price) const {
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(-price);
    } else {
        ot::Log::warning(*this, "no ComboPointsController; the service is not charged");
    }
}

void StatsUpgrader::refillHealth() {
    if (!canPay(kHealthPrice)) {
        // A refusal can also mean that there is no wallet, which canPay has already logged; the
        // low balance message is kept for a wallet that is really short.
        if (ComboPointsController::instance) toast(kLowBalanceMsg, kLowBalanceTitle);
        return;
    }
    refillHealthNow();
    toast(kHealthMsg, kHealthTitle);
}

void StatsUpgrader::increaseStamina() {
    if (!canPay(kStaminaPrice)) {
        if (ComboPointsController::instance) toast(kLowBalanceMsg, kLowBalanceTitle);
        return;
    }
    incStaminaNow();
    toast(kStaminaMsg, kStaminaTitle);
}

void StatsUpgrader::refillHealthNow() {
    // The charge is made here and not in refillHealth, so a caller must not pay as well or the
    // price is taken twice.
    pay(kHealthPrice);
    // Both characters, whichever is in play; before the rider is chosen only what exists is reset.
    if (PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get()) {
        if (ot::CharacterController* rider = bridge->riderController.get()) rider->resetHealth();
        if (ot::CharacterController* onFoot = bridge->onFootController.get()) onFoot->resetHealth();
    } else {
        ot::Log::warning(*this, "no PlayerAndHorseBridge; no health is refilled");
    }
    // Listeners are told even when no bridge was found and no health was reset, so the event marks
    // the service as run, not its effect.
    if (GameEvent* done = onSucessEvent.get()) done->Raise();
}

void StatsUpgrader::incStaminaNow() {
    pay(kStaminaPrice);
    if (PlayerHorseStaminaController* stamina = PlayerHorseStaminaController::instance.get()) {
        stamina->IncreaseStamina();
    } else {
        ot::Log::warning(*this, "no PlayerHorseStaminaController; the stamina is not raised");
    }
    // Raised whether or not a stamina controller was there to take the increase.
    if (GameEvent* done = onSucessEvent.get()) done->Raise();
}

void StatsUpgrader::incStaminaNowByAd() {
    refillHealthNow();
    // The service has already run by now; only the message waits, and the wait is in real seconds,
    // so it does not depend on game time.
    startRoutine(InvokeRealtimeCoroutine([this] { toast(kHealthMsg, kHealthTitle); }, kAdMessageSeconds));
}

void StatsUpgrader::refillHealthNowByAd() {
    incStaminaNow();
    startRoutine(InvokeRealtimeCoroutine([this] { toast(kStaminaMsg, kStaminaTitle); }, kAdMessageSeconds));
}

ot::Routine StatsUpgrader::InvokeRealtimeCoroutine(std::function<void()> action, float seconds) {
    return ot::afterRealSeconds(seconds, std::move(action));
}

void StatsUpgrader::describeScreen(std::vector<std::string>& lines) const {
    const ot::GameObject* buttons = HealthButtons.get();
    // Read from the button group and not from health itself, so an unset group reads as full
    // health.
    lines.push_back(buttons && buttons->activeSelf() ? "stats: hurt, health refill offered" : "stats: health full");
}
