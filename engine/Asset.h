#pragma once

#include <string>

#include "engine/ClassInfo.h"
#include "engine/Object.h"

namespace ot {

// A shared data asset (event channel, value, definition): lives for the whole run.
class Asset : public Object {
    OT_CLASS(Asset, Object)

public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace ot
