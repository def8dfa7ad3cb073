#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {
class GameObject;
}  // namespace ot
class GameEvent;

// The fighting room: a closed arena the player enters and leaves by teleport behind the loading
// screen. Entering remembers where the player stood, leaving puts the player back there (at the
// spawn point when nothing was remembered since the scene was loaded). The room's fighter figures
// are hidden outside and shown, as last chosen through `setNPCsToShow`, on every entry.
//
// Whether the player is inside is stored under "IsInFightingRoom" (1 inside, 0 outside) for the
// ground reset; it is stored 0 when the room is made, so a scene left from inside starts outside.
// Leaving during a bet fight cancels the fight first.
class FightingRoomController : public ot::Component, public ot::Inspectable {
    OT_CLASS(FightingRoomController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kInRoomKey = "IsInFightingRoom";

    // The room created last; reads as empty once it is gone.
    static inline ot::Ref<FightingRoomController> instance;

    // ---- set in the scene ----
    // Where the player stands after entering; its object's transform is the one used.
    ot::Ref<ot::GameObject> playerRoomEnterPos;
    // How long the loading screen stays up on entering and on leaving, seconds.
    float roomEnterExitTime = 2.0f;
    ot::Ref<ot::GameObject> NPC1;
    ot::Ref<ot::GameObject> NPC2;
    ot::Ref<ot::GameObject> NPC3;
    ot::Ref<ot::GameObject> NPC4;
    ot::WiredEvent onFightingRoomEnterEvent;
    ot::WiredEvent onFightingRoomExitEvent;
    // Raised whenever the fighter figures are hidden.
    ot::Ref<GameEvent> fightHideButtonEvent;

    // ---- run time ----
    bool showNPC1 = false;
    bool showNPC2 = false;
    bool showNPC3 = false;
    bool showNPC4 = false;
    // The player's pose just before the last entry; the zero vector until the first one.
    ot::Vector3 playerRoomExitPos;
    ot::Quaternion playerRoomExitRot;

    void enterRoom();
    void exitRoom();
    // Reached as the delayed call "hideLoading".
    void hideLoading();
    void hideNPCs();
    void showNPCs();
    // Takes effect at the next entry.
    void setNPCsToShow(bool showNPC1Par, bool showNPC2Par, bool showNPC3Par, bool showNPC4Par);

    bool playerInside() const { return inside_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;

private:
    void raiseHubEvent(const ot::Ref<GameEvent>& event, const char* name) const;

    bool inside_ = false;
};
