/*
 * Makes the string asset's inherited setter callable by name.
 */
#include "game/values/StringValue.h"

void StringValue::registerMethods(ot::ClassInfo& cls) { cls.method("SetValue", &StringValue::SetValue); }
