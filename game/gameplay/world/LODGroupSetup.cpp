/*
 * Collects the renderers below this object and rebuilds its single level of detail from them,
 * reusing a LODGroup already there.
 */
#include "game/gameplay/world/LODGroupSetup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"

void LODGroupSetup::registerMethods(ot::ClassInfo& cls) {
    cls.method("SetupLODGroup", &LODGroupSetup::SetupLODGroup);
    cls.method("SetTheGroups", &LODGroupSetup::SetTheGroups);
}

void LODGroupSetup::SetupLODGroup() {
    // Emptied first, so a repeated call does not list a renderer twice.
    renderers.clear();
    for (ot::Renderer* renderer : gameObject().getComponentsInChildren<ot::Renderer>(true))
        renderers.push_back(renderer);
    if (renderers.empty()) {
        ot::Log::error(*this, "no renderers found on " + gameObject().name() + " or its children; add a renderer");
        return;
    }
    ot::LODGroup* group = gameObject().getComponent<ot::LODGroup>();
    if (!group) group = &gameObject().addComponent<ot::LODGroup>();
    // The group takes a fraction of screen height: the default 10 percent becomes 0.1. setLODs is
    // handed the whole list of levels, here just one.
    group->setLODs({ot::LOD{culledPercentage / 100.0f, renderers}});
    group->recalculateBounds();
    group->setEnabled(false);
    group->setEnabled(true);
    ot::Log::info("LOD Group configured successfully, including child Renderers.");
}
