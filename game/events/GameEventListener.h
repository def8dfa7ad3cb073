#pragma once

#include "engine/Ref.h"
#include "game/events/GameEvent.h"
#include "game/events/IGameEventListener.h"
#include "game/events/OnEventRaise.h"

// A plain listener kept as a value inside the component that owns it; runs its callbacks on a raise.
class GameEventListener : public IGameEventListener {
public:
    void RegisterSelf() override;
    void UnRegisterSelf() override;
    void OnEventRaised() override;

    ot::Ref<GameEvent> Event;
    OnEventRaise eventRaise;
};
