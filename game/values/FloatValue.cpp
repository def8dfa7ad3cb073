/*
 * Makes the float asset's inherited setter callable by name.
 */
#include "game/values/FloatValue.h"

void FloatValue::registerMethods(ot::ClassInfo& cls) { cls.method("SetValue", &FloatValue::SetValue); }
