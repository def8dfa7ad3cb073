#pragma once

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

// Rain over the scene as data: how hard it falls, from 0 (dry) to 1 (a downpour), which the
// screen prints.
class RainEffect : public Component, public Inspectable {
    OT_CLASS(RainEffect, Component)

public:
    static void registerMethods(ClassInfo& cls);

    float intensity() const { return intensity_; }
    // Kept inside [0, 1]; not a number is taken as 0. A cut is one log line.
    void setIntensity(float value);

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    float intensity_ = 0.0f;
};

}  // namespace ot
