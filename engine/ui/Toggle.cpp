/*
 * Stores the new state before raising onValueChanged, and ignores a value already held.
 */
#include "engine/ui/Toggle.h"

namespace ot {

void Toggle::registerMethods(ClassInfo& cls) { cls.method("setIsOn", &Toggle::setIsOn); }

void Toggle::setIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    onValueChanged.invoke(isOn_);
}

}  // namespace ot
