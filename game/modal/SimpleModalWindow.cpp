#include "game/modal/SimpleModalWindow.h"

void SimpleModalWindow::registerMethods(ot::ClassInfo&) {}
