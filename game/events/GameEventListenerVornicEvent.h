#pragma once

#include "engine/WiredEvent.h"
#include "game/events/GameEventListenerMB.h"

// The listener component the scenes wire reactions to: at once inside the raise, or `delayTime`
// seconds of game time later when `delay` is on (each raise schedules its own reaction).
class GameEventListenerVornicEvent : public GameEventListenerMB {
    OT_CLASS(GameEventListenerVornicEvent, GameEventListenerMB)

public:
    static void registerMethods(ot::ClassInfo& cls);

    void OnEventRaised() override;

    ot::WiredEvent toInvokeOnRaise;
    bool delay = false;
    float delayTime = 0.0f;

private:
    void DelayedAction();
};
