#pragma once

namespace ot {

// How a tween's time maps to its progress between start and end value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// Progress for time `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease.
float evaluateEase(Ease ease, float t);
const char* easeName(Ease ease);

}  // namespace ot
