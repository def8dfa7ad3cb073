/*
 * Forwards to the base raise unchanged, whatever isCalled holds.
 */
#include "game/events/GameEventAccToLvl.h"

void GameEventAccToLvl::Raise() { GameEvent::Raise(); }
