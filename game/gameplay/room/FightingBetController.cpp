/*
 * Runs a bet fight from choosing the stake to paying it out. `startFight` raises
 * `isInFightingArena`, which freezes the stake, and death listeners turn the outcome into the win
 * or lose event; the settling methods are registered by name for those events to reach. A win is
 * settled in one call, while a loss sets `lossPending_` and is finished by a delayed call. Both
 * end in `cancelFight`, which lowers the flag and hands player deaths back to the hub.
 */
#include "game/gameplay/room/FightingBetController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"

void FightingBetController::registerMethods(ot::ClassInfo& cls) {
    cls.method("showBetPanel", &FightingBetController::showBetPanel);
    cls.method("buttonDown", &FightingBetController::buttonDown);
    cls.method("buttonUp", &FightingBetController::buttonUp);
    cls.method("setBetPrice", &FightingBetController::setBetPrice);
    cls.method("setOpponentNum", &FightingBetController::setOpponentNum);
    cls.method("startFight", &FightingBetController::startFight);
    cls.method("WonFight", &FightingBetController::WonFight);
    cls.method("loseFight", &FightingBetController::loseFight);
    cls.method("resetEveryThing", &FightingBetController::resetEveryThing);
    cls.method("cancelFight", &FightingBetController::cancelFight);
}

void FightingBetController::awake() {
    instance = this;
    // The tween is looked up on the label's own object; without a label `dt` stays empty and
    // `showBet` skips the pulse.
    if (ot::Text* label = betPriceText.get()) dt = label->gameObject().getComponent<ot::TweenAnimation>();
}

void FightingBetController::update() {
    // The step is applied per frame, not per second: ten frames of holding the raise button take a
    // bet of 100 to 150.
    if (buttonDownCheck) setBetPrice(inc);
}

ot::GameObject* FightingBetController::player() const {
    GameController* hub = GameController::instance.get();
    return hub ? hub->Player.get() : nullptr;
}

ot::CharacterController* FightingBetController::playerController() const {
    ot::GameObject* p = player();
    // Null covers three cases alike: no hub, no player, or a player without a controller.
    return p ? p->getComponentInChildren<ot::CharacterController>(true) : nullptr;
}

void FightingBetController::showBet() {
    if (ot::Text* label = betPriceText.get()) label->setText(std::to_string(minBet) + "$");
    if (ot::TweenAnimation* pulse = dt.get()) pulse->restart();
}

void FightingBetController::showBetPanel() {
    if (isInFightingArena) {
        ot::Log::info(*this, "a fight is under way; its bet stays");
        return;
    }
    onPlayerEnter.invoke();
    minBet = kStartBet;
    showBet();
}

void FightingBetController::buttonDown(bool Increment) {
    // The press only records the direction; the bet changes in the following updates until
    // `buttonUp`.
    inc = Increment;
    buttonDownCheck = true;
}

void FightingBetController::buttonUp() { buttonDownCheck = false; }

void FightingBetController::setBetPrice(bool Increment) {
    if (isInFightingArena) return;  // fixed until the fight is settled
    if (Increment) {
        minBet += kBetStep;
    } else if (minBet > kStartBet) {
        // From 105 one step down gives 100, and there the condition fails, so holding the button
        // on merely redraws the same bet.
        minBet -= kBetStep;
    }
    showBet();
}

void FightingBetController::setOpponentNum(int Num) { selectedOppoenetNo = Num; }

const std::vector<ot::Template>& FightingBetController::opponentList(int num) const {
    switch (num) {
        case 3:
            return opponentFighterListNPC3;
        case 2:
            return opponentFighterListNPC2;
        case 1:
            return opponentFighterListNPC1;
        default:
            return opponentFighterListNPC4;
    }
}

void FightingBetController::movePlayerTo(const ot::Ref<ot::GameObject>& spot, const char* field) const {
    ot::GameObject* p = player();
    const ot::GameObject* s = spot.get();
    if (!p || !s) {
        // The message names the missing side: with a player present it must be the spot, otherwise
        // the player is reported first.
        ot::Log::warning(*this, fmt::format("{}; the player is not moved to {}", p ? "no spot" : "no player", field));
        return;
    }
    p->transform().setPositionAndRotation(s->transform().position(), s->transform().rotation());
}

void FightingBetController::toast(const std::string& msg, const std::string& title) const {
    GameController::toastFrom(*this, msg, title, "the toast");
}

void FightingBetController::startFight() {
    if (isInFightingArena) {
        ot::Log::info(*this, "a fight is already under way; no second opponent");
        return;
    }
    // Checks that can refuse the fight come before the flag is set, so a refusal leaves the bet
    // adjustable and the player in place. Missing positions do not refuse it; they are only warned
    // about.
    const std::vector<ot::Template>& list = opponentList(selectedOppoenetNo);
    if (list.empty()) {
        ot::Log::warning(*this, fmt::format("opponent list {} is empty; no fight", selectedOppoenetNo));
        return;
    }
    ot::CharacterController* controller = playerController();
    if (!controller) {
        ot::Log::warning(*this, "the player has no CharacterController; no fight");
        return;
    }
    isInFightingArena = true;
    movePlayerTo(playerFightPos, "playerFightPos");
    toast(fmt::format("Defeat the opponent to win the bet of {}$", minBet), "Fight");

    const ot::Template& pick =
        list[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(list.size())))];
    const ot::GameObject* spot = opponentPos.get();
    if (!spot) ot::Log::warning(*this, "opponentPos is not set; the opponent comes at the origin");
    ot::GameObject& opp = spot ? engine().instantiate(pick, spot->transform().position(), spot->transform().rotation())
                               : engine().instantiate(pick);
    // Kept so that settling or abandoning the fight can remove exactly this opponent.
    Opp = &opp;
    ot::EnemyMeleeAI* ai = opp.getComponentInChildren<ot::EnemyMeleeAI>(true);
    if (ai) {
        // The listener holds a reference that is tested on use, not a bare `this`, because the
        // character may outlive this controller. It raises the event only; money is moved in
        // `WonFight`.
        ai->onDead.addListener([self = ot::Ref<FightingBetController>(this)] {
            if (FightingBetController* live = self.get()) live->onFightWin.invoke();
        });
    } else {
        ot::Log::warning(*this, opp.name() + " has no EnemyMeleeAI; the fight cannot be won");
    }
    controller->onDead.addListener([self = ot::Ref<FightingBetController>(this)] {
        if (FightingBetController* live = self.get()) live->onFightLose.invoke();
    });
}

void FightingBetController::destroyOpponent() {
    if (ot::GameObject* opp = Opp.get()) engine().destroy(opp);
    Opp.reset();
}

void FightingBetController::WonFight() {
    // During the second after a loss the arena flag is still set, so `lossPending_` is tested too;
    // otherwise a late win would pay out a fight already lost.
    if (!isInFightingArena || lossPending_) {
        ot::Log::info(*this, "no fight to win");
        return;
    }
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(minBet);
    } else {
        ot::Log::warning(*this, "no ComboPointsController; the win is not paid");
    }
    // Drops this fight's lose listener so that a later death does not raise it. Every other
    // listener on the event goes as well, which is why the hub's handler has to be attached again
    // in `cancelFight` afterwards.
    if (ot::CharacterController* controller = playerController()) controller->onDead.removeAllListeners();
    movePlayerTo(playerOrgPos, "playerOrgPos");
    toast(fmt::format("You have just Won the bet of {}$", minBet), "Win");
    // The opponent goes before the flag falls in `cancelFight`, and the stake is read above while
    // it is still frozen.
    destroyOpponent();
    cancelFight();
}

void FightingBetController::loseFight() {
    if (!isInFightingArena) {
        ot::Log::info(*this, "no fight to lose");
        return;
    }
    // Repeated for each death while the loss is pending, so the player is on its feet again; the
    // charge below is scheduled just once.
    if (ot::CharacterController* controller = playerController()) controller->resetHealth(kLossHealth);
    movePlayerTo(playerOrgPos, "playerOrgPos");
    destroyOpponent();
    // A death in the settling second restores the player again but is charged with the first.
    if (lossPending_) return;
    lossPending_ = true;
    invoke("resetEveryThing", kLossSettleSeconds);
}

void FightingBetController::resetEveryThing() {
    if (!lossPending_) {
        ot::Log::info(*this, "no lost fight to charge");
        return;
    }
    // Cleared before `cancelFight`, which would otherwise return early and leave the arena flag
    // set for good.
    lossPending_ = false;
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        // The stake cannot have changed since the fight began, as the arena flag is still set: a
        // lost bet of 120 adds -120.
        wallet->addCash(-minBet);
    } else {
        ot::Log::warning(*this, "no ComboPointsController; the loss is not charged");
    }
    toast(fmt::format("You have just lost the bet of {}$", minBet), "Lose");
    cancelFight();
}

void FightingBetController::cancelFight() {
    // The panel's cancel while a loss waits for its charge would drop the charge.
    if (lossPending_) {
        ot::Log::info(*this, "a lost fight is being settled; cancel waits for it");
        return;
    }
    // Listeners run while the arena flag is still set, so a call to `showBetPanel` from one of
    // them would be refused.
    onCancelFight.invoke();
    isInFightingArena = false;
    if (GameController* hub = GameController::instance.get()) {
        hub->addDeadEvent();
    } else {
        ot::Log::warning(*this, "no GameController; the hub's death handler is not attached again");
    }
}

void FightingBetController::abandonFight() {
    // No cash moves when a running fight is abandoned. With a loss pending nothing is touched, and
    // the scheduled `resetEveryThing` completes it.
    if (!isInFightingArena || lossPending_) return;
    destroyOpponent();
    cancelFight();
}

void FightingBetController::describeScreen(std::vector<std::string>& lines) const {
    const FightingRoomController* room = FightingRoomController::instance.get();
    if (!isInFightingArena && !(room && room->playerInside())) return;  // the bet is the room's
    std::string line = fmt::format("bet {}$", minBet);
    // Tested first because the arena flag is also set while a loss is pending.
    if (lossPending_) {
        line += ", fight lost";
    } else if (isInFightingArena) {
        line += ", fighting";
        if (const ot::GameObject* opp = Opp.get()) {
            const ot::EnemyMeleeAI* ai = opp->getComponentInChildren<ot::EnemyMeleeAI>(true);
            if (ai) line += fmt::format(", opponent {} health {:.0f}", opp->name(), static_cast<double>(ai->health()));
        }
    }
    lines.push_back(line);
}
