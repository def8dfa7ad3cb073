/*
 * Builds UI objects from shared parts, with every caption going through one helper that puts a
 * Text child of a fixed name under the control. button makes the object and its Image, then leaves
 * the Button and the caption to makeButton; holdButton builds the same shape with an EventTrigger
 * in place of the Button.
 */
#include "engine/ui/Widgets.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ot {

namespace {

// The one caption layout: a child text named "Text", which the button reads as its label.
constexpr const char* kCaptionName = "Text";

}  // namespace

Text& Widgets::label(Engine& engine, const std::string& name, GameObject& parent, const std::string& text) {
    Text& label = engine.createObject(name, &parent).addComponent<Text>();
    label.setText(text);
    return label;
}

Button& Widgets::button(Engine& engine, const std::string& name, GameObject* parent, const std::string& caption) {
    GameObject& object = engine.createObject(name, parent);
    object.addComponent<Image>();
    return makeButton(engine, object, caption);
}

Button& Widgets::makeButton(Engine& engine, GameObject& object, const std::string& caption) {
    Button& button = object.addComponent<Button>();
    // Qualified because the string parameter named caption hides the method of the same name.
    Widgets::caption(engine, object, caption);
    return button;
}

EventTrigger& Widgets::holdButton(Engine& engine, const std::string& name, GameObject& parent,
                                  const std::string& caption) {
    GameObject& object = engine.createObject(name, &parent);
    object.addComponent<Image>();
    Widgets::caption(engine, object, caption);
    return object.addComponent<EventTrigger>();
}

Text& Widgets::caption(Engine& engine, GameObject& control, const std::string& text) {
    return label(engine, kCaptionName, control, text);
}

}  // namespace ot
