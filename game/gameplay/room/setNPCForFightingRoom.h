#pragma once

#include "engine/Component.h"

// Chooses which of the fighting room's four figures the next entry shows; the scene calls
// `setNPCsToShow` (a trigger on the way in, a task that changes the crowd).
class setNPCForFightingRoom : public ot::Component {
    OT_CLASS(setNPCForFightingRoom, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    bool showNPC1 = false;
    bool showNPC2 = false;
    bool showNPC3 = false;
    bool showNPC4 = false;

    // Without a room it says so once a call and changes nothing.
    void setNPCsToShow();
};
