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

// A material as data: a name, and the texture offsets and float values set on it by property.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    // (0, 0) for a property that was never set.
    TextureOffset textureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, TextureOffset offset);
    const std::map<std::string, TextureOffset, std::less<>>& textureOffsets() const { return offsets_; }

    bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    // 0 for a property that was never set.
    float getFloat(const std::string& property) const;
    // A value that is not a number is logged and leaves the property as it was.
    void setFloat(const std::string& property, float value);
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, TextureOffset, std::less<>> offsets_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace ot
