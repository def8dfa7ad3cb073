#pragma once

namespace ot {

// The value one tween drives: read once when the tween starts, written on every step.
class TweenProperty {
public:
    TweenProperty() = default;
    virtual ~TweenProperty() = default;
    TweenProperty(const TweenProperty&) = delete;
    TweenProperty& operator=(const TweenProperty&) = delete;

    // Reads the start value (and, for a relative tween, makes the end value start + offset).
    virtual void captureStart(bool relative) = 0;
    // Writes the value at `progress` (0 start, 1 end).
    virtual void write(float progress) = 0;
};

}  // namespace ot
