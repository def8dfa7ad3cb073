#pragma once

#include <string>

#include "engine/Asset.h"
#include "engine/WiredEvent.h"

namespace ot {

// A shared event asset that carries a bool (an animal's sprint switch, say): whoever raises it
// need not know who hears it. The scene wires the hearers to `onRaised`, which passes the value.
class BoolEvent : public Asset {
    OT_CLASS(BoolEvent, Asset)

public:
    static void registerMethods(ClassInfo& cls);

    explicit BoolEvent(std::string name) : Asset(std::move(name)) {}

    WiredEvent onRaised;

    void raise(bool value);
    int timesRaised() const { return timesRaised_; }
    bool lastValue() const { return lastValue_; }

private:
    int timesRaised_ = 0;
    bool lastValue_ = false;
};

}  // namespace ot
