/*
 * Keeps templates in a map by path and hands out pointers into it, counting each load request on
 * the way.
 */
#include "engine/Resources.h"

namespace ot {

void Resources::registerTemplate(const std::string& path, Template builder) { templates_[path] = std::move(builder); }

const Template* Resources::load(const std::string& path) {
    // Counted before the lookup, so a load that finds nothing counts too.
    ++loads_[path];
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

int Resources::loadCount(const std::string& path) const {
    auto it = loads_.find(path);
    return it == loads_.end() ? 0 : it->second;
}

}  // namespace ot
