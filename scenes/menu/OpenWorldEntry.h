#pragma once

#include "engine/Component.h"

// Stands in for the main menu's play road until the menu itself is built: one call that enters the town.
class OpenWorldEntry : public ot::Component {
    OT_CLASS(OpenWorldEntry, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    void enterOpenWorld();
};
