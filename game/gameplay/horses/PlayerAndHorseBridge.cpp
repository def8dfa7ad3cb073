/*
 * Swaps the player between an on-foot character and a mounted one. start hides the riders and
 * schedules setRider, which stores the chosen rider and both character controllers. The two swap
 * methods pass through swapReady before they change anything, then carry position, rotation and
 * health across and set `isOnHorse`. update reads that flag to point the health HUD at the right
 * controller.
 */
#include "game/gameplay/horses/PlayerAndHorseBridge.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterHealthHud.h"

namespace {

// The whole part of a health; the controller keeps health finite and within [0, maximum].
int wholeHealth(float health) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(health > 0.0f)) return 0;
    // Capped at half the int range because dismounting doubles the result: 2 * 1073741823 is
    // 2147483646, which still fits.
    if (health >= static_cast<float>(std::numeric_limits<int>::max() / 2)) return std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::trunc(health));
}

}  // namespace

void PlayerAndHorseBridge::registerMethods(ot::ClassInfo& cls) {
    cls.method("setRider", &PlayerAndHorseBridge::setRider);
    cls.method("setHorseRiderToWayfootPos", &PlayerAndHorseBridge::setHorseRiderToWayfootPos);
    cls.method("setWayfootToHorseRiderPos", &PlayerAndHorseBridge::setWayfootToHorseRiderPos);
}

void PlayerAndHorseBridge::awake() { instance = this; }

void PlayerAndHorseBridge::start() {
    for (const auto* rider : {&HorseRider_Assassin, &HorseRider_Katana, &HorseRider_Ninja, &HorseRider_Sword}) {
        if (ot::GameObject* object = rider->get()) object->setActive(false);
    }
    invoke("setRider", kSetRiderDelaySeconds);
}

ot::GameObject* PlayerAndHorseBridge::onFootPlayer() const {
    GameController* hub = GameController::instance.get();
    return hub ? hub->Player.get() : nullptr;
}

// Leaves its references untouched when there is no fight controller, and otherwise replaces the
// rider and both controllers together. Missing pieces are stored as empty and only warned about
// here; swapReady is what later refuses the swap.
void PlayerAndHorseBridge::setRider() {
    MyTargetController* fighter = MyTargetController::instance.get();
    if (!fighter) {
        ot::Log::warning(*this, "no fight controller to choose the horse rider by; riding stays off");
        return;
    }
    using Category = MyTargetController::PlayerCategory;
    switch (fighter->choosePlayer) {
        case Category::Assassin:
            HorseRider = HorseRider_Assassin;
            break;
        case Category::Katana:
            HorseRider = HorseRider_Katana;
            break;
        case Category::Ninja:
            HorseRider = HorseRider_Ninja;
            break;
        // Any category without a case of its own rides as the sword character.
        default:
            HorseRider = HorseRider_Sword;
            break;
    }
    ot::GameObject* player = onFootPlayer();
    onFootController = player ? player->getComponent<ot::CharacterController>() : nullptr;
    riderController = HorseRider ? HorseRider->getComponent<ot::CharacterController>() : nullptr;
    if (!HorseRider) ot::Log::warning(*this, "the horse rider of this character is not set; riding stays off");
    if (!player) ot::Log::warning(*this, "no on-foot player; riding stays off");
}

// Names only the first missing piece, in the order listed. The swap methods dereference the
// player, the rider and both controllers without further tests, so each must call this first.
bool PlayerAndHorseBridge::swapReady(const char* swap) const {
    const char* missing = !HorseRider         ? "no horse rider chosen yet"
                          : !onFootPlayer()   ? "no on-foot player"
                          : !riderController  ? "the horse rider has no character controller"
                          : !onFootController ? "the on-foot player has no character controller"
                                              : nullptr;
    if (missing) ot::Log::warning(*this, std::string(swap) + " refused: " + missing);
    return missing == nullptr;
}

// Health is halved in whole numbers, so an odd point is lost over a ride: 75 becomes 37 here and
// 74 after dismounting. A health of 1 stays 1 and comes back as 2.
void PlayerAndHorseBridge::setHorseRiderToWayfootPos() {
    if (!swapReady("mount")) return;
    ot::GameObject& player = *onFootPlayer();
    ot::GameObject& rider = *HorseRider;
    player.setActive(false);
    rider.transform().setPositionAndRotation(player.transform().position(), player.transform().rotation());
    const int health = wholeHealth(onFootController->currentHealth());
    // Half of 1 would be 0, which the controller takes for death.
    riderController->setHealth(static_cast<float>(health == 1 ? 1 : health / 2));
    // Shown only after its pose and health are set, so the rider never appears at its old place or
    // with its old health.
    rider.setActive(true);
    isOnHorse = true;
}

void PlayerAndHorseBridge::setWayfootToHorseRiderPos() {
    if (!swapReady("dismount")) return;
    ot::GameObject& player = *onFootPlayer();
    ot::GameObject& rider = *HorseRider;
    isOnHorse = false;
    rider.setActive(false);
    player.transform().setPositionAndRotation(rider.transform().position(), rider.transform().rotation());
    // Reverses the halving done on mounting, so damage taken while riding counts double on foot: a
    // rider going from 50 to 40 gives 80, not 90.
    onFootController->setHealth(static_cast<float>(2 * wholeHealth(riderController->currentHealth())));
    player.setActive(true);
}

void PlayerAndHorseBridge::update() {
    ot::CharacterHealthHud* hud = healthHud.get();
    if (!hud) return;
    ot::CharacterController* shown = isOnHorse ? riderController.get() : onFootController.get();
    // Written only when the target differs. If the controller in play is missing, the HUD keeps
    // the one it had.
    if (shown && hud->target.get() != shown) hud->target = shown;
}

void PlayerAndHorseBridge::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back(isOnHorse ? "riding the horse" : "on foot");
}
