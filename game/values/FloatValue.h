/*
 * A shared float asset; storage and access come from ValueAsset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/values/ValueAsset.h"

class FloatValue : public ValueAsset<float> {
    OT_CLASS(FloatValue, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    /* Starts as 0 when no initial value is given. */
    explicit FloatValue(std::string name, float initial = {}) : ValueAsset(std::move(name), std::move(initial)) {}
};
