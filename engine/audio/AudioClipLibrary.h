#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace ot {

// The clips the engine knows by name, with their lengths. A clip that is not registered can
// still be played; it then plays until it is stopped, since nothing says when it would end.
class AudioClipLibrary {
public:
    // A name that is empty, or a length that is not a positive number, is logged and not kept.
    void registerClip(const std::string& name, float lengthSeconds);
    bool contains(const std::string& name) const { return lengths_.count(name) > 0; }
    // Seconds, or nothing for a clip of unknown length.
    std::optional<float> length(const std::string& name) const;
    std::size_t size() const { return lengths_.size(); }

private:
    std::map<std::string, float, std::less<>> lengths_;
};

}  // namespace ot
