#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace ot {

// One state of an animator layer, set up as data by the object's builder.
struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
};

}  // namespace ot
