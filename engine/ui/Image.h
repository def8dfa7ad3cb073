#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace ot {

// A picture: a sprite by name, a colour and a fill amount kept in [0, 1].
class Image : public Component {
    OT_CLASS(Image, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Color color;
    std::string sprite;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float value);
    void setSprite(std::string name) { sprite = std::move(name); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace ot
