/*
 * Keeps one asset per name in a map that owns them. getOrCreate hands back the stored asset when
 * its type fits and builds one otherwise, while find only looks. Both test the type with
 * dynamic_cast, so an asset of a derived class also answers a request for its base.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Log.h"

namespace ot {

// Owns the shared assets by name, so a scene built again finds the same ones.
class Assets {
public:
    template <class T, class... Args>
    T& getOrCreate(const std::string& name, Args&&... args);
    template <class T>
    T* find(const std::string& name) const;
    std::vector<Asset*> all() const;
    std::size_t size() const { return assets_.size(); }

private:
    std::map<std::string, std::unique_ptr<Asset>> assets_;
};

template <class T, class... Args>
T& Assets::getOrCreate(const std::string& name, Args&&... args) {
    auto it = assets_.find(name);
    if (it != assets_.end()) {
        if (auto* existing = dynamic_cast<T*>(it->second.get())) return *existing;
        Log::error("Asset " + name + " exists with another type; replacing it");
    }
    auto created = std::make_unique<T>(name, std::forward<Args>(args)...);
    // Taken before the move, which leaves `created` empty; the asset itself stays at the same
    // address.
    T& ref = *created;
    assets_[name] = std::move(created);
    return ref;
}

template <class T>
T* Assets::find(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

}  // namespace ot
