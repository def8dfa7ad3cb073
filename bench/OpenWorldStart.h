#pragma once

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"

namespace bench {

// The open world as the program builds it, three seconds of 60 frames past its start: the loading
// screen lifted, the death hook on, the first level's objective shown and the player at its spot.
inline void enterOpenWorld(ot::Engine& engine) {
    registerModalWindowTemplates(engine.resources());
    registerOpenWorldScene(engine);
    engine.scenes().loadScene(kOpenWorldSceneIndex);
    for (int i = 0; i < 180; ++i) engine.step(1.0 / 60.0);
}

}  // namespace bench
