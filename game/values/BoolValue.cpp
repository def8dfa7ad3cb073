/*
 * Makes the bool asset's inherited setter callable by name.
 */
#include "game/values/BoolValue.h"

void BoolValue::registerMethods(ot::ClassInfo& cls) { cls.method("SetValue", &BoolValue::SetValue); }
