#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/WiredEvent.h"

namespace ot {
class CharacterController;
class GameObject;
class Text;
class TweenAnimation;
}  // namespace ot

// The fighting room's bet: a panel where the player sets a cash bet (100 at every opening, 5 a
// frame while a bet button is held, never below 100, never weighed against the wallet), picks one of
// four opponent lists and fights one opponent drawn from it. Winning adds the bet at once; losing
// restores the player at the after-fight spot at once and takes the bet a second later.
//
// The bet is fixed from the fight's start until it is settled: the bet buttons and a second opening
// of the panel change nothing meanwhile, a second fight cannot start, and a fight is settled once
// however often the player dies in the second after a loss. While `isInFightingArena` is set the
// hub's death handler stays silent, so a death in a fight reaches only `onFightLose`.
class FightingBetController : public ot::Component, public ot::Inspectable {
    OT_CLASS(FightingBetController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr std::int32_t kStartBet = 100;
    static constexpr std::int32_t kBetStep = 5;
    static constexpr float kLossHealth = 200.0f;
    static constexpr float kLossSettleSeconds = 1.0f;

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<FightingBetController> instance;

    // ---- set in the scene ----
    // Shows the bet and "$"; the tween authored on its object pulses at every change.
    ot::Ref<ot::Text> betPriceText;
    // Invoked when the panel opens (the scene shows the panel with it).
    ot::WiredEvent onPlayerEnter;
    // Invoked when a fight is cancelled or has been settled.
    ot::WiredEvent onCancelFight;
    ot::WiredEvent onFightWin;
    ot::WiredEvent onFightLose;
    // Transforms by their objects: the player's fight spot, the after-fight spot, the opponent's spot.
    ot::Ref<ot::GameObject> playerFightPos;
    ot::Ref<ot::GameObject> playerOrgPos;
    ot::Ref<ot::GameObject> opponentPos;
    std::vector<ot::Template> opponentFighterListNPC1;
    std::vector<ot::Template> opponentFighterListNPC2;
    std::vector<ot::Template> opponentFighterListNPC3;
    std::vector<ot::Template> opponentFighterListNPC4;

    // ---- run time ----
    std::int32_t selectedOppoenetNo = 0;
    std::int32_t minBet = kStartBet;
    ot::Ref<ot::TweenAnimation> dt;
    bool isInFightingArena = false;
    bool buttonDownCheck = false;
    bool inc = false;
    ot::Ref<ot::GameObject> Opp;

    void showBetPanel();
    void buttonDown(bool Increment);
    void buttonUp();
    void setBetPrice(bool Increment);
    void setOpponentNum(int Num);
    void startFight();
    void WonFight();
    void loseFight();
    // Reached as the delayed call "resetEveryThing", a second after a loss: the loss is charged.
    void resetEveryThing();
    void cancelFight();

    // The list a choice draws from: 1, 2 and 3 their own lists, anything else the fourth.
    const std::vector<ot::Template>& opponentList(int num) const;
    // A loss is waiting for its charge.
    bool lossPending() const { return lossPending_; }
    // Leaving the room: a running fight is called off (the opponent goes, then `cancelFight`); a lost
    // fight still waiting for its charge is left to settle.
    void abandonFight();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void update() override;

private:
    ot::GameObject* player() const;
    ot::CharacterController* playerController() const;
    void showBet();
    void movePlayerTo(const ot::Ref<ot::GameObject>& spot, const char* field) const;
    void toast(const std::string& msg, const std::string& title) const;
    void destroyOpponent();

    bool lossPending_ = false;
};
