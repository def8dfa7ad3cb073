/*
 * A shared text asset; storage and access come from ValueAsset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/values/ValueAsset.h"

class StringValue : public ValueAsset<std::string> {
    OT_CLASS(StringValue, ot::Asset)

public:
    static void registerMethods(ot::ClassInfo& cls);

    /* Starts empty by default; both strings are moved into the base. */
    explicit StringValue(std::string name, std::string initial = {})
        : ValueAsset(std::move(name), std::move(initial)) {}
};
