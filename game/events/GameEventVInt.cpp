#include "game/events/GameEventVInt.h"
