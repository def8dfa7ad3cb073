#pragma once

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

// A light as data: how strongly it shines. The screen prints its intensity.
class Light : public Component, public Inspectable {
    OT_CLASS(Light, Component)

public:
    static void registerMethods(ClassInfo& cls);

    float intensity() const { return intensity_; }
    // Below 0 is taken as 0 and not a number as 0, with one log line.
    void setIntensity(float value);

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    float intensity_ = 1.0f;
};

}  // namespace ot
