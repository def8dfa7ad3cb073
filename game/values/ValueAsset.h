#pragma once

#include <string>
#include <utility>

#include "engine/Asset.h"

// One typed value shared by whatever holds the asset. A value set at run time lasts while the asset
// is loaded and is not written anywhere; readers see it on their next read (no change notification).
template <class T>
class ValueAsset : public ot::Asset {
public:
    T GetValue() const { return value; }
    void SetValue(T input) { value = std::move(input); }

    T value{};

protected:
    ValueAsset(std::string name, T initial) : ot::Asset(std::move(name)), value(std::move(initial)) {}
};
