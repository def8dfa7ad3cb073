/*
 * Fills the modal example screen from a table: each row of kButtons becomes a button whose click
 * calls a method on one shared ModalWindowsExample component. That component is created before the
 * buttons because every click is wired to it.
 */
#include "scenes/example/ModalExampleScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/modal/example/ModalWindowsExample.h"

namespace {

// One row of the table. The click is wired by the string in `method`, so it must match a name the
// example component offers; the compiler cannot check it.
struct ExampleButton {
    const char* objectName;
    const char* label;
    const char* method;
};

constexpr ExampleButton kButtons[] = {
    {"SimpleModalButton", "Simple Modal", "CreateSimpleModal"},
    {"ModalWithButtonsButton", "Modal With Buttons", "CreateModalWithButtons"},
    {"NonIgnorableModalButton", "Non-Ignorable Modal", "CreateNonIgnorableModal"},
    {"InputModalButton", "Input Modal", "CreateInputModal"},
    {"ToastModalButton", "Toast Modal", "CreateToastModal"},
};

void addExampleButton(ot::Engine& engine, ot::GameObject& parent, ModalWindowsExample& example,
                      const ExampleButton& entry) {
    ot::Widgets::button(engine, entry.objectName, parent, entry.label).onClick.wire(example, entry.method);
}

}  // namespace

void buildModalExampleScene(ot::Engine& engine) {
    ot::GameObject& canvas = engine.createObject("ModalWindowsExample");
    ModalWindowsExample& example = canvas.addComponent<ModalWindowsExample>();
    ot::Widgets::label(engine, "Title", canvas, "Modal Windows");
    for (const ExampleButton& entry : kButtons) addExampleButton(engine, canvas, example, entry);
}

void registerModalExampleScene(ot::Engine& engine) {
    engine.scenes().registerScene(kModalExampleSceneIndex, "ModalWindowsExample", buildModalExampleScene);
}
