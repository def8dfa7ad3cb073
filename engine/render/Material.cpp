#include "engine/render/Material.h"

namespace ot {

TextureOffset Material::textureOffset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? TextureOffset{} : it->second;
}

void Material::setTextureOffset(const std::string& property, TextureOffset offset) { offsets_[property] = offset; }

}  // namespace ot
