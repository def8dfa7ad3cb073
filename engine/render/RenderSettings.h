#pragma once

#include <optional>

#include "engine/render/Material.h"

namespace ot {

// The loaded scene's render settings: the sky material, when the scene has one. A scene load
// clears them, so a scene never inherits the sky of the one before.
class RenderSettings {
public:
    // Null while the scene has no sky.
    Material* skybox() { return skybox_ ? &*skybox_ : nullptr; }
    const Material* skybox() const { return skybox_ ? &*skybox_ : nullptr; }
    void setSkybox(Material material) { skybox_ = std::move(material); }
    void clear() { skybox_.reset(); }

private:
    std::optional<Material> skybox_;
};

}  // namespace ot
