#pragma once

#include <string>

#include "engine/Asset.h"
#include "engine/RaiseCounter.h"

namespace ot {

// The built-in scene's one event channel: raised whenever a point is added.
class DemoChannel : public Asset, public RaiseCounter {
    OT_CLASS(DemoChannel, Asset)

public:
    static void registerMethods(ClassInfo& cls);

    explicit DemoChannel(std::string name) : Asset(std::move(name)) {}

    void raise() { ++raised_; }
    int timesRaised() const override { return raised_; }

private:
    int raised_ = 0;
};

}  // namespace ot
