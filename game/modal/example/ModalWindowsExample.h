#pragma once

#include "engine/Component.h"

// The example screen's operations: each builds and shows one kind of window.
class ModalWindowsExample : public ot::Component {
    OT_CLASS(ModalWindowsExample, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    void CreateSimpleModal();
    void CreateModalWithButtons();
    void CreateNonIgnorableModal();
    void CreateInputModal();
    void CreateToastModal();
};
