/*
 * Keeps the value a number inside its range: setValue clamps, rounds if asked, and raises
 * onValueChanged only when the stored value changes. setRange sends the current value down the
 * same path, so a narrower range can raise that event too.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {

void Slider::registerMethods(ClassInfo& cls) { cls.method("setValue", &Slider::setValue); }

float Slider::clampValue(float v) const {
    v = Mathf::clamp(v, min_, max_);
    if (!wholeNumbers) return v;
    // Rounding must not carry the value out of a range with fractional ends.
    float whole = std::round(v);
    if (whole > max_) whole = std::floor(max_);
    if (whole < min_) whole = std::ceil(min_);
    // No whole number fits in 0.2 to 0.8: 0.7 rounds to 1, drops to 0, rises to 1 again, and so
    // 0.7 itself is returned.
    return whole >= min_ && whole <= max_ ? whole : v;
}

void Slider::setRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        Log::warning("Slider on " + name() + ": range ends must be numbers; range kept");
        return;
    }
    min_ = minValue;
    // Reversed ends collapse onto the minimum: setRange(5, 2) gives 5 to 5.
    max_ = maxValue < minValue ? minValue : maxValue;
    setValue(value_);
}

void Slider::setValue(float v) {
    if (std::isnan(v)) {
        Log::warning("Slider on " + name() + ": value is not a number; kept " + std::to_string(value_));
        return;
    }
    const float next = clampValue(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace ot
