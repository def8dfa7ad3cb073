#pragma once

#include <cstdint>

#include "game/events/GameEvent.h"

// A channel that carries an integer set in the asset; raising it is an ordinary raise.
class GameEventVInt : public GameEvent {
    OT_CLASS(GameEventVInt, GameEvent)

public:
    explicit GameEventVInt(std::string name, std::int32_t value = 0) : GameEvent(std::move(name)), toAssign(value) {}

    std::int32_t toAssign = 0;
};
