#include "engine/ui/Image.h"

#include "engine/Mathf.h"

namespace ot {
void Image::registerMethods(ClassInfo& cls) {
    cls.method("setFillAmount", &Image::setFillAmount);
    cls.method("setSprite", &Image::setSprite);
}
void Image::setFillAmount(float value) { fillAmount_ = Mathf::clamp01(value); }
}  // namespace ot
