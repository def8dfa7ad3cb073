/*
 * Reaches the renderer's materials by position and names the first one, allowing for a list that
 * has been emptied.
 */
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace ot {

void Renderer::registerMethods(ClassInfo& cls) { cls.method("setMaterialName", &Renderer::setMaterialName); }

std::string Renderer::materialName() const { return materials.empty() ? std::string() : materials.front().name; }

void Renderer::setMaterialName(std::string name) {
    if (materials.empty()) materials.emplace_back();
    materials.front().name = std::move(name);
}

Material* Renderer::material(int index) {
    if (index < 0 || index >= static_cast<int>(materials.size())) {
        Log::warning(fmt::format("Renderer on {} has no material {} (it has {})", name(), index, materials.size()));
        return nullptr;
    }
    // This points into the vector, so adding or removing materials can invalidate it; fetch it
    // again after such a change.
    return &materials[static_cast<std::size_t>(index)];
}

}  // namespace ot
