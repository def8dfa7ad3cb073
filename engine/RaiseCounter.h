#pragma once

namespace ot {

// An event channel asset that counts its raises, for `expect event CHANNEL N`.
class RaiseCounter {
public:
    virtual ~RaiseCounter() = default;
    virtual int timesRaised() const = 0;
};

}  // namespace ot
