#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/Mathf.h"

namespace ot {

void Slider::registerMethods(ClassInfo& cls) { cls.method("setValue", &Slider::setValue); }

float Slider::clampValue(float v) const {
    v = Mathf::clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue < minValue ? minValue : maxValue;
    setValue(value_);
}

void Slider::setValue(float v) {
    const float next = clampValue(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace ot
