#pragma once

#include <map>
#include <string>

namespace ot {

// An offset of a texture on a surface, in texture units.
struct TextureOffset {
    float u = 0.0f;
    float v = 0.0f;
    bool operator==(const TextureOffset&) const = default;
};

// A renderer's own copy of a material: a name and the texture offsets set on it by property.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    // (0, 0) for a property that was never set.
    TextureOffset textureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, TextureOffset offset);
    const std::map<std::string, TextureOffset, std::less<>>& textureOffsets() const { return offsets_; }

private:
    std::map<std::string, TextureOffset, std::less<>> offsets_;
};

}  // namespace ot
