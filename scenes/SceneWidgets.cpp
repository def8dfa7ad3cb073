/*
 * Builds text and button objects for scene builders, each on a new object, with a button's caption
 * made by the same label function.
 */
#include "scenes/SceneWidgets.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ot::Text& SceneWidgets::label(ot::Engine& engine, const std::string& name, ot::GameObject& parent,
                              const std::string& text) {
    ot::Text& label = engine.createObject(name, &parent).addComponent<ot::Text>();
    label.setText(text);
    return label;
}

ot::Button& SceneWidgets::button(ot::Engine& engine, const std::string& name, ot::GameObject* parent,
                                 const std::string& caption) {
    ot::GameObject& object = engine.createObject(name, parent);
    object.addComponent<ot::Image>();
    ot::Button& button = object.addComponent<ot::Button>();
    // An empty caption leaves the button without a child text, so a search for one finds nothing.
    if (!caption.empty()) label(engine, "Text", object, caption);
    return button;
}
