/*
 * Keeps the fill amount a number between 0 and 1: NaN is refused with a warning before the clamp,
 * and 1.5 is stored as 1.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {
void Image::registerMethods(ClassInfo& cls) {
    cls.method("setFillAmount", &Image::setFillAmount);
    cls.method("setSprite", &Image::setSprite);
}
void Image::setFillAmount(float value) {
    if (std::isnan(value)) {
        Log::warning("Image on " + name() + ": fill amount is not a number; kept " + std::to_string(fillAmount_));
        return;
    }
    fillAmount_ = Mathf::clamp01(value);
}
}  // namespace ot
