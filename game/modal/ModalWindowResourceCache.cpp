/*
 * Looks templates up by path; find returns null for a path not added yet.
 */
#include "game/modal/ModalWindowResourceCache.h"

const ot::Template* ModalWindowResourceCache::find(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

const ot::Template& ModalWindowResourceCache::add(const std::string& path, const ot::Template& loaded) {
    // Adding a known path overwrites its template in place.
    return templates_[path] = loaded;
}
