/*
 * Loads the town scene by its index, through a method registered by name so that events can be
 * wired to it.
 */
#include "scenes/menu/OpenWorldEntry.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "scenes/openworld/OpenWorldScene.h"

void OpenWorldEntry::registerMethods(ot::ClassInfo& cls) {
    cls.method("enterOpenWorld", &OpenWorldEntry::enterOpenWorld);
}

void OpenWorldEntry::enterOpenWorld() { engine().scenes().loadScene(kOpenWorldSceneIndex); }
