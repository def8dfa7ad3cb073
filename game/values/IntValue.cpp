/*
 * Makes the integer asset's inherited setter callable by name.
 */
#include "game/values/IntValue.h"

void IntValue::registerMethods(ot::ClassInfo& cls) { cls.method("SetValue", &IntValue::SetValue); }
