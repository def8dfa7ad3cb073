/*
 * Accumulates a texture offset from frame time and hands it to the chosen material slot.
 */
#include "game/gameplay/world/ScrollingUVs.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

void ScrollingUVs::lateUpdate() {
    ot::MeshRenderer* surface = theRenderer.get();
    if (!surface) return;
    const float dt = engine().clock().deltaTime();
    // Scaling by frame time keeps the speed independent of frame rate: a rate of 1.0 over a 0.02
    // second frame adds 0.02.
    uvOffset.u += uvAnimationRate.u * dt;
    uvOffset.v += uvAnimationRate.v * dt;
    if (!surface->enabled()) return;
    if (ot::Material* material = surface->material(materialIndex)) material->setTextureOffset(textureName, uvOffset);
}

void ScrollingUVs::describeScreen(std::vector<std::string>& lines) const {
    if (!theRenderer) return;
    lines.push_back(fmt::format("texture offset {:.2f} {:.2f}", uvOffset.u, uvOffset.v));
}
