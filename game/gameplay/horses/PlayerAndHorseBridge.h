#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class CharacterController;
class CharacterHealthHud;
class GameObject;
}  // namespace ot

// Riding is done by a second character: the on-foot player (the hub's `Player`) is hidden while a
// horse rider, one per player category, sits on the horse in its place. The bridge picks the rider
// that matches the chosen character two seconds after the scene starts ("setRider"), swaps the two
// on mount and dismount carrying pose and health across (the rider shows half of the on-foot
// health), owns `isOnHorse`, and keeps the player's health HUD on whichever character is in play.
//
// A swap asked before the rider is chosen, or with either character or controller missing, does
// nothing at all (one log line), so the player is never left hidden with no rider shown.
class PlayerAndHorseBridge : public ot::Component, public ot::Inspectable {
    OT_CLASS(PlayerAndHorseBridge, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kSetRiderDelaySeconds = 2.0f;

    // The bridge created last; reads as empty once it is gone.
    static inline ot::Ref<PlayerAndHorseBridge> instance;

    ot::Ref<ot::GameObject> HorseRider_Assassin;
    ot::Ref<ot::GameObject> HorseRider_Katana;
    ot::Ref<ot::GameObject> HorseRider_Ninja;
    ot::Ref<ot::GameObject> HorseRider_Sword;
    ot::Ref<ot::CharacterController> riderController;
    ot::Ref<ot::CharacterController> onFootController;
    bool isOnHorse = false;
    // The character controller's HUD that shows the player's health.
    ot::Ref<ot::CharacterHealthHud> healthHud;

    void setRider();
    // The mount swap: the on-foot player out, the rider in where it stood.
    void setHorseRiderToWayfootPos();
    // The dismount swap: the rider out, the on-foot player in where the rider stood.
    void setWayfootToHorseRiderPos();

    const ot::Ref<ot::GameObject>& horseRider() const { return HorseRider; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    ot::GameObject* onFootPlayer() const;
    bool swapReady(const char* swap) const;

    ot::Ref<ot::GameObject> HorseRider;
};
