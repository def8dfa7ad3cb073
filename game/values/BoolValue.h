/*
 * A shared bool asset; storage and access come from ValueAsset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/values/ValueAsset.h"

class BoolValue : public ValueAsset<bool> {
    OT_CLASS(BoolValue, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    /* Starts as false when no initial value is given. */
    explicit BoolValue(std::string name, bool initial = {}) : ValueAsset(std::move(name), std::move(initial)) {}
};
