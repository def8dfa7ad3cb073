#include "scenes/example/ModalExampleScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modal/example/ModalWindowsExample.h"

namespace {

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
    ot::GameObject& object = engine.createObject(entry.objectName, &parent);
    object.addComponent<ot::Image>();
    object.addComponent<ot::Button>().onClick.wire(example, entry.method);
    engine.createObject("Text", &object).addComponent<ot::Text>().setText(entry.label);
}

}  // namespace

void buildModalExampleScene(ot::Engine& engine) {
    ot::GameObject& canvas = engine.createObject("ModalWindowsExample");
    ModalWindowsExample& example = canvas.addComponent<ModalWindowsExample>();
    engine.createObject("Title", &canvas).addComponent<ot::Text>().setText("Modal Windows");
    for (const ExampleButton& entry : kButtons) addExampleButton(engine, canvas, example, entry);
}

void registerModalExampleScene(ot::Engine& engine) {
    engine.scenes().registerScene(kModalExampleSceneIndex, "ModalWindowsExample", buildModalExampleScene);
}
