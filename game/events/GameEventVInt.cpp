#include "game/events/GameEventVInt.h"

void GameEventVInt::registerMethods(ot::ClassInfo&) {}
