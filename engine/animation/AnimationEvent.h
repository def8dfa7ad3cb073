#pragma once

#include <string>

#include "engine/Value.h"

namespace ot {

// A named call carried by an animator state: when the state's normalised time passes `normalizedTime`
// the method of that name runs on every component of the animator's object that registered it.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string method;
    Value argument;  // passed to a method that takes one; ignored otherwise
};

}  // namespace ot
