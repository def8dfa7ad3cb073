#pragma once

#include <map>
#include <string>

#include "engine/Asset.h"
#include "engine/Resources.h"

// Templates one window kind has loaded, by resource path. It is an asset so it lives exactly as long
// as the engine whose resources it copied, and a later engine starts with an empty one.
class ModalWindowResourceCache : public ot::Asset {
    OT_CLASS(ModalWindowResourceCache, ot::Asset)

public:
    using ot::Asset::Asset;

    const ot::Template* find(const std::string& path) const;
    const ot::Template& add(const std::string& path, const ot::Template& loaded);
    std::size_t size() const { return templates_.size(); }

private:
    std::map<std::string, ot::Template> templates_;
};
