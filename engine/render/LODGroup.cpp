/*
 * Corrects level heights and the forced index before storing them, so stored heights never rise
 * from one level to the next and the forced index is either kAutomatic or an existing level. Bad
 * input is logged and replaced, not refused.
 */
#include "engine/render/LODGroup.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {

void LODGroup::registerMethods(ClassInfo& cls) {
    cls.method("recalculateBounds", &LODGroup::recalculateBounds);
    cls.method("forceLOD", &LODGroup::forceLOD);
}

void LODGroup::setLODs(std::vector<LOD> lods) {
    float ceiling = 1.0f;
    for (std::size_t i = 0; i < lods.size(); ++i) {
        float& height = lods[i].screenRelativeTransitionHeight;
        // NaN becomes 0 here, and since NaN differs from every number the test below still logs
        // it. Heights 0.6, 0.8, 0.3 are kept as 0.6, 0.6, 0.3, because each kept height is the
        // next ceiling.
        const float kept = std::isnan(height) ? 0.0f : Mathf::clamp(height, 0.0f, ceiling);
        if (kept != height) {
            Log::warning(fmt::format("LOD {} on {}: height {:f} must lie in [0, {:f}]; using {:f}", i, name(), height,
                                     ceiling, kept));
            height = kept;
        }
        ceiling = height;
    }
    lods_ = std::move(lods);
    // A shorter list can leave the forced index past its end, such as index 2 with two levels.
    if (forcedLOD_ >= lodCount()) forcedLOD_ = kAutomatic;
}

std::vector<Renderer*> LODGroup::renderers() const {
    std::vector<Renderer*> out;
    for (const LOD& lod : lods_) {
        for (const Ref<Renderer>& r : lod.renderers) {
            if (Renderer* live = r.get()) out.push_back(live);
        }
    }
    return out;
}

void LODGroup::forceLOD(int index) {
    if (index != kAutomatic && (index < 0 || index >= lodCount())) {
        Log::warning(
            fmt::format("LOD {} on {} does not exist ({} levels); choosing automatically", index, name(), lodCount()));
        index = kAutomatic;
    }
    forcedLOD_ = index;
}

}  // namespace ot
