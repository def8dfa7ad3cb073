/*
 * A shared 32-bit integer asset; storage and access come from ValueAsset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/values/ValueAsset.h"

class IntValue : public ValueAsset<std::int32_t> {
    OT_CLASS(IntValue, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    /* Starts as 0 when no initial value is given. */
    explicit IntValue(std::string name, std::int32_t initial = {}) : ValueAsset(std::move(name), std::move(initial)) {}
};
