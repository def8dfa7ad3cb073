/*
 * Registers the modal window templates with the engine's resources, then the menu, the modal
 * example and the open world with the engine itself.
 */
#include "scenes/SceneCatalog.h"

#include "engine/Engine.h"
#include "scenes/example/ModalExampleScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"

// One line per scene: the function that registers it.
void registerScenes([[maybe_unused]] ot::Engine& engine) {
    registerModalWindowTemplates(engine.resources());
    registerMenuScene(engine);
    registerModalExampleScene(engine);
    registerOpenWorldScene(engine);
}
