#include "engine/render/LODGroup.h"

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
        const float kept = std::isnan(height) ? 0.0f : Mathf::clamp(height, 0.0f, ceiling);
        if (kept != height) {
            Log::warning("LOD " + std::to_string(i) + " on " + name() + ": height " + std::to_string(height) +
                         " must lie in [0, " + std::to_string(ceiling) + "]; using " + std::to_string(kept));
            height = kept;
        }
        ceiling = height;
    }
    lods_ = std::move(lods);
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
        Log::warning("LOD " + std::to_string(index) + " on " + name() + " does not exist (" +
                     std::to_string(lodCount()) + " levels); choosing automatically");
        index = kAutomatic;
    }
    forcedLOD_ = index;
}

}  // namespace ot
