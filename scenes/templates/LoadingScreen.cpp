/*
 * Builds a black image with a text label under a parentless root, then switches off the root,
 * which hides both together.
 */
#include "scenes/templates/LoadingScreen.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

ot::GameObject& buildLoadingScreen(ot::Engine& engine) {
    ot::GameObject& screen = engine.createObject("LoadingScreen");
    screen.addComponent<ot::Image>().color = ot::Color::black();
    ot::Widgets::label(engine, "LoadingText", screen, "Loading...");
    screen.setActive(false);
    return screen;
}
