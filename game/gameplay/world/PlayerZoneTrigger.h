#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

// A trigger that tells the scene when the player walks in or out: tutorial prompts and spawn
// points hang their calls on it. The argument of both events is this object.
class PlayerZoneTrigger : public ot::Component {
    OT_CLASS(PlayerZoneTrigger, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    ot::WiredEvent onPlayerEnter;
    ot::WiredEvent onPlayerExit;

protected:
    void onTriggerEnter(ot::Collider& other) override;
    void onTriggerExit(ot::Collider& other) override;
};
