#pragma once

#include "game/events/GameEvent.h"

// A channel that carries a per-level switch in the asset; raising it is an ordinary raise.
class GameEventAccToLvl : public GameEvent {
    OT_CLASS(GameEventAccToLvl, GameEvent)

public:
    explicit GameEventAccToLvl(std::string name, bool called = false) : GameEvent(std::move(name)), isCalled(called) {}

    void Raise() override;

    bool isCalled = false;
};
