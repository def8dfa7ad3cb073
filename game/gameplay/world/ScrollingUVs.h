#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace ot {
class MeshRenderer;
}

// Scrolls a texture across a surface: after each frame's updates the offset grows by the rate
// times the frame time (also while the renderer is off) and is written to the renderer's own
// material while the renderer is on.
class ScrollingUVs : public ot::Component, public ot::Inspectable {
    OT_CLASS(ScrollingUVs, ot::Component)

public:
    std::int32_t materialIndex = 0;
    // Texture units per second in u and v.
    ot::TextureOffset uvAnimationRate{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    ot::Ref<ot::MeshRenderer> theRenderer;

    const ot::TextureOffset& offset() const { return uvOffset; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void lateUpdate() override;

private:
    ot::TextureOffset uvOffset;
};
