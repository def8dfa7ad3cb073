/*
 * Puts the image, the shine and the click on one object, so the returned image belongs to the
 * button itself.
 */
#include "scenes/templates/SettingsButton.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "platform/fx/ShineEffect.h"

ot::Ref<ot::Image> settingsButton(ot::Engine& engine, ot::GameObject& panel, const char* name, const char* label,
                                  ot::Object& target, const char* method, ot::Value argument) {
    ot::GameObject& object = engine.createObject(name, &panel);
    ot::Image& image = object.addComponent<ot::Image>();
    object.addComponent<ot::ShineEffect>().setEnabled(false);
    // The argument arrives by value and is moved into the wiring, so the caller need not keep it.
    ot::Widgets::makeButton(engine, object, label).onClick.wire(target, method, std::move(argument));
    return &image;
}
