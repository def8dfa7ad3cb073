#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace ot {

// Draws a mesh of its object, by name.
class MeshRenderer : public Renderer {
    OT_CLASS(MeshRenderer, Renderer)

public:
    std::string mesh;
};

}  // namespace ot
