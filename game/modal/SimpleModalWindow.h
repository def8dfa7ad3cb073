#pragma once

#include "game/modal/ModalWindow.h"

// The base window alone: header, body and buttons.
class SimpleModalWindow : public ModalWindow<SimpleModalWindow> {
    OT_CLASS(SimpleModalWindow, ModalWindow<SimpleModalWindow>)
};
