#include "game/events/GameEventVGOListener.h"

void GameEventVGOListener::registerMethods(ot::ClassInfo&) {}
