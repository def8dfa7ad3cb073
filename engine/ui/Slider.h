#pragma once

#include "engine/Component.h"
#include "engine/WiredEvent.h"

namespace ot {

// A value kept inside [minValue, maxValue].
class Slider : public Component {
    OT_CLASS(Slider, Component)

public:
    static void registerMethods(ClassInfo& cls);

    WiredEvent onValueChanged;  // float argument
    bool interactable = true;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    void setMinValue(float v) { setRange(v, max_); }
    void setMaxValue(float v) { setRange(min_, v); }
    float value() const { return value_; }
    void setValue(float v);
    // Position of the value inside the range, 0 to 1.
    float normalizedValue() const;

private:
    float clampValue(float v) const;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace ot
