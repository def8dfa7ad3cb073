/*
 * Lists the owned assets in name order, as the map sorts them.
 */
#include "engine/Assets.h"

namespace ot {

std::vector<Asset*> Assets::all() const {
    std::vector<Asset*> out;
    for (const auto& [name, asset] : assets_) out.push_back(asset.get());
    return out;
}

}  // namespace ot
