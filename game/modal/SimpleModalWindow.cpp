#include "game/modal/SimpleModalWindow.h"
