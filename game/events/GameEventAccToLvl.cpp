#include "game/events/GameEventAccToLvl.h"

void GameEventAccToLvl::registerMethods(ot::ClassInfo&) {}

void GameEventAccToLvl::Raise() { GameEvent::Raise(); }
