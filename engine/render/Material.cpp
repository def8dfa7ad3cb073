/*
 * Reads and writes a material's values by property name. Reading an unset property gives zeros
 * without adding an entry, so hasFloat stays false for it.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/Log.h"

namespace ot {

TextureOffset Material::textureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? TextureOffset{} : it->second;
}

void Material::setTextureOffset(const std::string& property, TextureOffset offset) { offsets_[property] = offset; }

float Material::getFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(const std::string& property, float value) {
    // This must come before the index operator below, which would add an entry for a new property.
    if (std::isnan(value)) {
        Log::warning("Material " + name + ": " + property + " set to a value that is not a number; kept as it was");
        return;
    }
    floats_[property] = value;
}

}  // namespace ot
