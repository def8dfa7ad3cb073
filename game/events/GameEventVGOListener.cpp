#include "game/events/GameEventVGOListener.h"
