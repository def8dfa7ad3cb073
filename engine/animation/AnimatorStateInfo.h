#pragma once

#include <string>
#include <string_view>

namespace ot {

// What a layer reports about one of its states at the moment it is asked.
// Normalised time counts whole plays: 2.25 is a quarter into the third loop. A state that does
// not loop keeps counting past 1 while it holds its last pose.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float length = 0.0f;
    float normalizedTime = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool isName(std::string_view stateName) const { return name == stateName; }
    bool isTag(std::string_view stateTag) const { return tag == stateTag; }
};

}  // namespace ot
