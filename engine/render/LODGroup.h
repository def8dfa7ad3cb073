#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"

namespace ot {

// One level of detail: the renderers drawn while the object covers at least
// `screenRelativeTransitionHeight` of the screen's height (0 to 1).
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<Ref<Renderer>> renderers;
};

// Levels of detail of an object, as data: the levels, the forced level and how often the
// bounds were recalculated.
class LODGroup : public Component {
    OT_CLASS(LODGroup, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr int kAutomatic = -1;

    const std::vector<LOD>& lods() const { return lods_; }
    int lodCount() const { return static_cast<int>(lods_.size()); }
    // Heights are kept in [0, 1] and falling from each level to the next; a height that breaks
    // either rule is logged and corrected.
    void setLODs(std::vector<LOD> lods);
    // The renderers of every level that still exist.
    std::vector<Renderer*> renderers() const;

    void recalculateBounds() { ++boundsRecalculations_; }
    int boundsRecalculations() const { return boundsRecalculations_; }

    // kAutomatic lets the screen height choose; an index outside the levels is logged and taken
    // as kAutomatic.
    void forceLOD(int index);
    int forcedLOD() const { return forcedLOD_; }

private:
    std::vector<LOD> lods_;
    int boundsRecalculations_ = 0;
    int forcedLOD_ = kAutomatic;
};

}  // namespace ot
