/*
 * Moves the player between the hub and the fighting room and keeps the stored flag, the fighter
 * figures and the hub's buttons in step with it. Entering and leaving mirror each other: record
 * the state, raise the hub's events, teleport, raise the room's own event, then schedule
 * `hideLoading`. The pose saved on entry is what the exit uses to put the player back. Both give
 * up before changing anything when there is no hub.
 */
#include "game/gameplay/room/FightingRoomController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/room/FightingBetController.h"

namespace {

// The engine's vector equality: nearer than this counts as the same point.
constexpr float kSamePointSqr = 1e-10f;

}  // namespace

void FightingRoomController::registerMethods(ot::ClassInfo& cls) {
    cls.method("enterRoom", &FightingRoomController::enterRoom);
    cls.method("exitRoom", &FightingRoomController::exitRoom);
    cls.method("hideLoading", &FightingRoomController::hideLoading);
    cls.method("hideNPCs", &FightingRoomController::hideNPCs);
    cls.method("showNPCs", &FightingRoomController::showNPCs);
}

void FightingRoomController::awake() {
    instance = this;
    // The preference can outlast a scene, so a 1 left from an earlier visit is overwritten before
    // play begins.
    engine().prefs().setInt(kInRoomKey, 0);
    // This also raises `fightHideButtonEvent`, so its listeners hear it once as the room is
    // created.
    hideNPCs();
}

void FightingRoomController::raiseHubEvent(const ot::Ref<GameEvent>& event, const char* name) const {
    // An unset event is only warned about under `name`, so the rest of the entry or exit still
    // goes through.
    if (GameEvent* e = event.get()) {
        e->Raise();
    } else {
        ot::Log::warning(*this, fmt::format("{} is not set", name));
    }
}

void FightingRoomController::enterRoom() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, "no GameController; the room is not entered");
        return;
    }
    // The stored flag and `inside_` change together here and in `exitRoom`; the first is read
    // through preferences, the second through `playerInside`.
    engine().prefs().setInt(kInRoomKey, 1);
    inside_ = true;
    raiseHubEvent(hub->CallHorseButtonHideEvent, "CallHorseButtonHideEvent");
    showNPCs();
    raiseHubEvent(hub->showLoadingEvent, "showLoadingEvent");
    if (ot::GameObject* p = hub->Player.get()) {
        // Must be read before the teleport, or the saved pose would be the one inside the room and
        // leaving would put the player back there.
        playerRoomExitPos = p->transform().position();
        playerRoomExitRot = p->transform().rotation();
        if (const ot::GameObject* spot = playerRoomEnterPos.get()) {
            p->transform().setPositionAndRotation(spot->transform().position(), spot->transform().rotation());
        } else {
            ot::Log::warning(*this, "playerRoomEnterPos is not set; the player stays where it is");
        }
    } else {
        ot::Log::warning(*this, "no player to move into the room");
    }
    onFightingRoomEnterEvent.invoke();
    // Runs after `roomEnterExitTime` seconds, 2 by default, and takes down the loading screen
    // raised above.
    invoke("hideLoading", roomEnterExitTime);
}

void FightingRoomController::exitRoom() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, "no GameController; the room is not left");
        return;
    }
    // A fight left behind would keep the hub's death handler silent outside.
    if (FightingBetController* bet = FightingBetController::instance.get()) bet->abandonFight();
    engine().prefs().setInt(kInRoomKey, 0);
    inside_ = false;
    raiseHubEvent(hub->CallHorseButtonShowEvent, "CallHorseButtonShowEvent");
    hideNPCs();
    raiseHubEvent(hub->showLoadingEvent, "showLoadingEvent");
    if (ot::GameObject* p = hub->Player.get()) {
        // The saved position still being the zero vector means no entry has stored one. The limit
        // is a squared distance: 1e-10 corresponds to 0.00001 units, so a saved point 0.5 units
        // from the origin gives 0.25 and is used as a real position.
        if ((playerRoomExitPos - ot::Vector3{}).sqrMagnitude() < kSamePointSqr) {
            if (const ot::GameObject* spawn = hub->playerInsTransform.get()) {
                p->transform().setPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
            } else {
                ot::Log::warning(*this, "no spawn point; the player stays where it is");
            }
        } else {
            // Position and rotation are restored together, so the player also faces the way it did
            // before entering.
            p->transform().setPositionAndRotation(playerRoomExitPos, playerRoomExitRot);
        }
    } else {
        ot::Log::warning(*this, "no player to move out of the room");
    }
    onFightingRoomExitEvent.invoke();
    invoke("hideLoading", roomEnterExitTime);
}

void FightingRoomController::hideLoading() {
    // The hub is looked up again because this runs later, when the one used at entry or exit may
    // be gone.
    if (GameController* hub = GameController::instance.get()) {
        raiseHubEvent(hub->hideLoadingEvent, "hideLoadingEvent");
    } else {
        ot::Log::warning(*this, "no GameController; the loading screen is not hidden");
    }
}

void FightingRoomController::hideNPCs() {
    setActiveIfSet(NPC1, false);
    setActiveIfSet(NPC2, false);
    setActiveIfSet(NPC3, false);
    setActiveIfSet(NPC4, false);
    if (GameEvent* e = fightHideButtonEvent.get()) e->Raise();
}

void FightingRoomController::showNPCs() {
    // Switching the figures off first removes those of an earlier choice. With figures 1 and 2
    // standing and only 3 now chosen, just 3 remains. Unlike `hideNPCs`, this raises no event.
    setActiveIfSet(NPC1, false);
    setActiveIfSet(NPC2, false);
    setActiveIfSet(NPC3, false);
    setActiveIfSet(NPC4, false);
    if (showNPC1) setActiveIfSet(NPC1, true);
    if (showNPC2) setActiveIfSet(NPC2, true);
    if (showNPC3) setActiveIfSet(NPC3, true);
    if (showNPC4) setActiveIfSet(NPC4, true);
}

void FightingRoomController::setNPCsToShow(bool showNPC1Par, bool showNPC2Par, bool showNPC3Par, bool showNPC4Par) {
    // Only the choice is stored; figures already standing do not change until `showNPCs` runs.
    // Until a choice is made the flags are false and the room shows nobody.
    showNPC1 = showNPC1Par;
    showNPC2 = showNPC2Par;
    showNPC3 = showNPC3Par;
    showNPC4 = showNPC4Par;
}

void FightingRoomController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = inside_ ? "fighting room: inside" : "fighting room: outside";
    if (inside_) {
        int shown = 0;
        for (const auto* npc : {&NPC1, &NPC2, &NPC3, &NPC4}) {
            // Counts figures actually switched on rather than the chosen flags, so a chosen figure
            // whose reference is unset is not reported.
            if (const ot::GameObject* o = npc->get(); o && o->activeSelf()) ++shown;
        }
        line += fmt::format(", {} fighters standing", shown);
    }
    lines.push_back(line);
}
