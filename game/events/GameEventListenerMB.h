#pragma once

#include "engine/Component.h"
#include "game/events/GameEventListener.h"

// The base listener component: registered with its channel exactly while enabled. On its own it only
// logs a raise, and only with `debug` on.
class GameEventListenerMB : public ot::Component {
    OT_CLASS(GameEventListenerMB, ot::Component)

public:
    virtual void OnEventRaised();

    GameEventListener listener;
    bool debug = false;

protected:
    void onEnable() override;
    void onDisable() override;
};
