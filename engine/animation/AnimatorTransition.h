#pragma once

#include <string>
#include <vector>

namespace ot {

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A parameter-driven switch between two states of one layer. An empty `from` means any state
// (never the target itself). Every condition must hold; with `hasExitTime` the current state's
// normalised time must also have reached `exitTime`. Triggers named by the conditions are consumed
// when the transition is taken. A transition with neither conditions nor exit time is never taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.0f;  // seconds of cross-fade; 0 switches at once
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

}  // namespace ot
