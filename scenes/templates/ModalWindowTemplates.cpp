/*
 * Builds the modal windows in code and registers each builder under a path, so a window is made
 * when its template is run. buildWindowFrame does the shared work: it puts the window component on
 * the root, creates the background, the panel and their widgets, and stores them in the
 * component's fields. The builders with extra parts then look up the panel and hang those parts
 * below it. Buttons are templates of their own, one for each ModalButtonType.
 */
#include "scenes/templates/ModalWindowTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/modal/InfoSpriteModalWindow.h"
#include "game/modal/InputModalWindow.h"
#include "game/modal/ModalButtonType.h"
#include "game/modal/ModalWindowButton.h"
#include "game/modal/ParticleModalWindow.h"
#include "game/modal/SimpleModalWindow.h"
#include "game/modal/ToastModalWindow.h"

namespace {

using ot::Engine;
using ot::GameObject;

// The trailing slash belongs to the prefix, because template names are appended to it directly.
const std::string kDir = "Modal Windows/";

// Fades the window in and out from its bool "Visible".
ot::Animator& addShowHideAnimator(GameObject& root) {
    ot::Animator& animator = root.addComponent<ot::Animator>();
    animator.addBool("Visible");
    for (const char* name : {"Hidden", "Shown"}) {
        ot::AnimatorState state;
        state.name = name;
        state.length = 0.25f;
        animator.addState(state);
    }
    auto fadeTo = [](const char* from, const char* to, ot::AnimatorConditionMode mode) {
        ot::AnimatorTransition transition;
        transition.from = from;
        transition.to = to;
        transition.conditions.push_back(ot::AnimatorCondition{"Visible", mode, 0.0f});
        transition.duration = 0.2f;
        return transition;
    };
    // If passes while Visible is true and IfNot while it is false, so the one bool drives both
    // directions. The state names here must match those added in the loop above.
    animator.addTransition(fadeTo("Hidden", "Shown", ot::AnimatorConditionMode::If));
    animator.addTransition(fadeTo("Shown", "Hidden", ot::AnimatorConditionMode::IfNot));
    return animator;
}

// The parts every window kind shares: a full-screen background that closes an ignorable window, a
// panel with header, body and a close button, and optionally a row for the buttons.
template <class W>
W& buildWindowFrame(Engine& engine, GameObject& root, bool withButtonRow) {
    // W needs the fields assigned below. That includes buttonsRoot even for a kind that passes
    // false for withButtonRow, since the assignment is compiled for each W.
    W& window = root.addComponent<W>();
    window.animator = addShowHideAnimator(root);
    root.addComponent<ot::CanvasGroup>();

    GameObject& background = engine.createObject("Background", &root);
    background.addComponent<ot::Image>().color = ot::Color{0, 0, 0, 0.5f};
    window.backgroundButton = background.addComponent<ot::Button>();

    // The toast, info, particle and input builders find this child by the name "Panel", so a
    // rename here must be repeated in each of them.
    GameObject& panel = engine.createObject("Panel", &root);
    panel.addComponent<ot::Image>();
    window.headerText = ot::Widgets::label(engine, "Header", panel);
    window.bodyText = ot::Widgets::label(engine, "Body", panel);
    window.closeButton = ot::Widgets::button(engine, "CloseButton", panel, "X");
    if (withButtonRow) window.buttonsRoot = engine.createObject("Buttons", &panel);
    return window;
}

template <class W>
GameObject& buildPlainWindow(Engine& engine) {
    // The root takes its name from the class's own type info, so another kind with no extra parts
    // needs only a registration and no builder.
    GameObject& root = engine.createObject(W::staticClassInfo().name());
    buildWindowFrame<W>(engine, root, true);
    return root;
}

// A toast is a notice: no button row, so no default "OK"; it closes by itself, from its background,
// its close button or the back key.
GameObject& buildToast(Engine& engine) {
    GameObject& root = engine.createObject("ToastModalWindow");
    ToastModalWindow& toast = buildWindowFrame<ToastModalWindow>(engine, root, false);
    GameObject& icon = engine.createObject("Icon", &root.transform().find("Panel")->gameObject());
    toast.iconImage = icon.addComponent<ot::Image>();
    return root;
}

GameObject& buildInfoSprite(Engine& engine) {
    GameObject& root = engine.createObject("InfoSpriteModalWindow");
    InfoSpriteModalWindow& window = buildWindowFrame<InfoSpriteModalWindow>(engine, root, true);
    // The panel is looked up by name because buildWindowFrame hands back only the window
    // component, not the objects it made.
    GameObject& icon = engine.createObject("Icon", &root.transform().find("Panel")->gameObject());
    window.iconImage = icon.addComponent<ot::Image>();
    return root;
}

GameObject& buildParticle(Engine& engine) {
    GameObject& root = engine.createObject("ParticleModalWindow");
    ParticleModalWindow& window = buildWindowFrame<ParticleModalWindow>(engine, root, true);
    // This child is created empty; the window keeps it as the place under the panel where
    // particles go.
    window.particleSystemParent = engine.createObject("Particles", &root.transform().find("Panel")->gameObject());
    return root;
}

GameObject& buildInput(Engine& engine) {
    GameObject& root = engine.createObject("InputModalWindow");
    InputModalWindow& window = buildWindowFrame<InputModalWindow>(engine, root, true);
    GameObject& panel = root.transform().find("Panel")->gameObject();
    GameObject& field = engine.createObject("InputField", &panel);
    field.addComponent<ot::Image>();
    window.inputField = field.addComponent<ot::InputField>();
    // The placeholder hangs under the field rather than the panel, so it moves and hides with the
    // field.
    window.placeholderText = ot::Widgets::label(engine, "Placeholder", field);
    // This OK button is the window's own and sits directly on the panel, apart from the button row
    // that the frame also made. Its click calls the window's method by name, so the string must
    // follow any rename.
    ot::Button& ok = ot::Widgets::button(engine, "OKButton", panel, "OK");
    ok.onClick.wire(window, "UI_InputFieldOKButton");
    window.okButton = ok;
    return root;
}

// Normal breaks out of the switch to the white at the end. There is no default case, so a compiler
// can warn when a new type is added without a colour.
ot::Color buttonColor(ModalButtonType type) {
    switch (type) {
        case ModalButtonType::Danger:
            return ot::Color::red();
        case ModalButtonType::Success:
            return ot::Color::green();
        case ModalButtonType::Normal:
            break;
    }
    return ot::Color::white();
}

GameObject& buildButton(Engine& engine, ModalButtonType type) {
    GameObject& root = engine.createObject("Button_" + enumName(type));
    root.addComponent<ot::Image>().color = buttonColor(type);
    ot::Button& button = root.addComponent<ot::Button>();
    ModalWindowButton& windowButton = root.addComponent<ModalWindowButton>();
    windowButton.button = button;
    // The caption starts empty because the template knows only the button's type, not its words.
    windowButton.text = ot::Widgets::caption(engine, root, "");
    return root;
}

}  // namespace

void registerModalWindowTemplates(ot::Resources& resources) {
    resources.registerTemplate(kDir + "SimpleModalWindow", buildPlainWindow<SimpleModalWindow>);
    resources.registerTemplate(kDir + "ToastModalWindow", buildToast);
    resources.registerTemplate(kDir + "InputModalWindow", buildInput);
    resources.registerTemplate(kDir + "ParticleModalWindow", buildParticle);
    resources.registerTemplate(kDir + "InfoSpriteModalWindow", buildInfoSprite);
    // Each lambda captures its type by value, so the three templates keep their own type after the
    // loop has ended. A new ModalButtonType must be added to this list to get a template.
    for (ModalButtonType type : {ModalButtonType::Normal, ModalButtonType::Danger, ModalButtonType::Success}) {
        resources.registerTemplate(kDir + "Buttons/Button_" + enumName(type),
                                   [type](Engine& engine) -> GameObject& { return buildButton(engine, type); });
    }
}
