/*
 * Hands its four show flags, as they stand at the moment of the call, to the current fighting room
 * controller, or logs a warning when there is none.
 */
#include "game/gameplay/room/setNPCForFightingRoom.h"

#include "engine/Log.h"
#include "game/gameplay/room/FightingRoomController.h"

void setNPCForFightingRoom::registerMethods(ot::ClassInfo& cls) {
    cls.method("setNPCsToShow", &setNPCForFightingRoom::setNPCsToShow);
}

void setNPCForFightingRoom::setNPCsToShow() {
    FightingRoomController* room = FightingRoomController::instance.get();
    if (!room) {
        ot::Log::warning(*this, "no FightingRoomController; the figures to show are not passed on");
        return;
    }
    room->setNPCsToShow(showNPC1, showNPC2, showNPC3, showNPC4);
}
