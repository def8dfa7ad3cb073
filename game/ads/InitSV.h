#pragma once

#include "engine/Component.h"

// Starts the analytics service when its object is created.
class InitSV : public ot::Component {
    OT_CLASS(InitSV, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // Event submission is switched off for true and on for false.
    void InitiatlizeStatvane(bool personalized);

protected:
    void awake() override;
};
