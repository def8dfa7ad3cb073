#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {
class Renderer;
}

// A build-time tool: gives its object one level of detail that holds every renderer of the object
// and its children, culled below `culledPercentage` of the screen's height. It does nothing while
// the game runs unless called.
class LODGroupSetup : public ot::Component {
    OT_CLASS(LODGroupSetup, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    float culledPercentage = 10.0f;
    std::vector<ot::Ref<ot::Renderer>> renderers;

    void SetupLODGroup();
    // The same set-up, under the name the build tools call.
    void SetTheGroups() { SetupLODGroup(); }
};
