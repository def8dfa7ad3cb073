/*
 * Builds, shows and closes pop-up windows from templates found by class name. Create() loads the
 * template through a per-kind cache, instantiates it and sets Instance, which the chaining setters
 * return. Show() lets OnBeforeShow() add a default button, then makes the window visible; a button
 * press, the background, the close button or Escape leads to Close(), which hides the window and
 * marks its object for removal. Derived kinds hook in through the virtual methods and must call
 * the base awake() and update() when they override them, or the ignore clicks and the Escape check
 * are lost.
 */
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Inspectable.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modal/ModalButtonType.h"
#include "game/modal/ModalWindowButton.h"
#include "game/modal/ModalWindowResourceCache.h"

// The generic pop-up window. Each kind X derives from ModalWindow<X>, so the chaining calls return X
// and every static member (the template cache above all) exists once per kind.
//
// Chaining calls return `Instance`: a window placed by hand rather than made by Create returns none.
template <class T>
class ModalWindow : public ot::Component, public ot::Inspectable {
    OT_CLASS(ModalWindow, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* PREFABS_DIR_IN_RESOURCES = "Modal Windows/";
    static constexpr const char* BUTTONS_PATH = "Buttons/Button_";

    static constexpr const char* kVisibleParameter = "Visible";

    // Set in the template; any of them may be absent. The animator shows and hides the window from
    // its bool "Visible".
    ot::Ref<ot::Animator> animator;
    ot::Ref<ot::Text> headerText;
    ot::Ref<ot::Text> bodyText;
    ot::Ref<ot::Button> closeButton;
    ot::Ref<ot::Button> backgroundButton;
    ot::Ref<ot::GameObject> buttonsRoot;

    // A new window of the kind from its template, or none (with one log line) when it cannot be made.
    static T* Create(bool ignorable = true);
    // Null when no engine is running or the template cannot be loaded.
    static const ot::Template* GetButtonPrefab(ModalButtonType type);

    virtual bool Ignorable() const { return ignorable; }
    virtual bool Visible() const;
    virtual void SetVisible(bool value);

    virtual T* SetHeader(const std::string& text);
    virtual T* SetBody(const std::string& text);
    virtual T* AddButton(const std::string& text, std::function<void()> action = {},
                         ModalButtonType type = ModalButtonType::Normal);
    virtual T* Show();
    virtual T* Close();
    virtual void UI_IgnorePopup();
    virtual void ButtonPressedCallback(ModalWindowButton& pressed);

    const std::vector<ot::Ref<ModalWindowButton>>& Buttons() const { return buttons; }
    std::string Header() const { return labelText(headerText); }
    std::string Body() const { return labelText(bodyText); }

    // One line naming the kind, the header and the state; the screen shows the labels and
    // buttons below the window from its object tree.
    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    virtual void SetIgnorable(bool value);
    virtual void OnBeforeShow();
    virtual void CheckIgnorableForClose();
    void update() override { CheckIgnorableForClose(); }
    void awake() override;

    // Loads through the kind's cache: each path is read from the resources once per kind.
    static const ot::Template* GetModalWindowResource(const std::string& path);

    // What a kind adds to the state on its screen line.
    virtual void describeState(std::vector<std::string>&) const {}

    static std::string labelText(const ot::Ref<ot::Text>& label);
    static std::string quoted(const std::string& text) { return "\"" + text + "\""; }

    // The window itself, typed as its kind. Create() is the only place here that sets it, and the
    // Escape check needs it as well as the chaining calls.
    ot::Ref<T> Instance;
    // Holds only buttons that were created and initialised; OnBeforeShow() tests it for empty to
    // decide on the default button.
    std::vector<ot::Ref<ModalWindowButton>> buttons;
    // Change it through SetIgnorable(), which keeps the background and close buttons in step with
    // it.
    bool ignorable = false;

private:
    static ModalWindowResourceCache& resourcesCache(ot::Engine& engine);
    static const ot::Template* loadResource(ot::Engine& engine, const std::string& path);
    void addButtonFrom(const ot::Template& buttonTemplate, const std::string& text, std::function<void()> action,
                       ModalButtonType type);
    void wireIgnoreClick(const ot::Ref<ot::Button>& button);

    // Holds "Visible" for a window whose template has no animator.
    bool visibleWithoutAnimator_ = false;
};

// UI_IgnorePopup has to stay registered under this name, because wireIgnoreClick() refers to it by
// string.
template <class T>
void ModalWindow<T>::registerMethods(ot::ClassInfo& cls) {
    cls.method("Show", &ModalWindow::Show);
    cls.method("Close", &ModalWindow::Close);
    cls.method("UI_IgnorePopup", &ModalWindow::UI_IgnorePopup);
    cls.method("SetHeader", &ModalWindow::SetHeader);
    cls.method("SetBody", &ModalWindow::SetBody);
}

// ---- making windows -------------------------------------------------------------------------

template <class T>
T* ModalWindow<T>::Create(bool ignorable) {
    // The class name serves as template path, component type in the messages and object name, so a
    // kind named InputModalWindow needs a template at "Modal Windows/InputModalWindow".
    const std::string kind = T::staticClassInfo().name();
    ot::Engine* engine = ot::Engine::current();
    if (!engine) {
        ot::Log::error("Cannot create " + kind + ": no engine is running");
        return nullptr;
    }
    const ot::Template* windowTemplate = loadResource(*engine, kind);
    if (!windowTemplate) {
        ot::Log::error("Modal window template not found: " + std::string(PREFABS_DIR_IN_RESOURCES) + kind);
        return nullptr;
    }
    ot::GameObject& object = engine->instantiate(*windowTemplate);
    T* window = object.getComponent<T>();
    if (!window) {
        ot::Log::error("Modal window template " + std::string(PREFABS_DIR_IN_RESOURCES) + kind + " has no " + kind);
        // The instance already exists at this point, so it is destroyed again and no window
        // without its component is left in the scene.
        engine->destroy(&object);
        return nullptr;
    }
    object.setName(kind);
    window->SetIgnorable(ignorable);
    // Set last; from here on the chaining calls return the window.
    window->Instance = window;
    return window;
}

template <class T>
const ot::Template* ModalWindow<T>::GetButtonPrefab(ModalButtonType type) {
    // The enum's member name completes the path: Danger loads "Modal
    // Windows/Buttons/Button_Danger". Renaming a member therefore means renaming its template.
    return GetModalWindowResource(std::string(BUTTONS_PATH) + enumName(type));
}

template <class T>
const ot::Template* ModalWindow<T>::GetModalWindowResource(const std::string& path) {
    ot::Engine* engine = ot::Engine::current();
    return engine ? loadResource(*engine, path) : nullptr;
}

template <class T>
ModalWindowResourceCache& ModalWindow<T>::resourcesCache(ot::Engine& engine) {
    // The cache lives in the engine's assets and not in a C++ static, so it belongs to that
    // engine. The kind's name in the key keeps the kinds apart.
    return engine.assets().getOrCreate<ModalWindowResourceCache>("ModalWindow<" + T::staticClassInfo().name() +
                                                                 ">.resourcesCache");
}

// A template that is missing is not cached, so a later attempt reads the resources again.
template <class T>
const ot::Template* ModalWindow<T>::loadResource(ot::Engine& engine, const std::string& path) {
    // The cache key is the full resource path, the same string that is passed to the loader.
    const std::string key = PREFABS_DIR_IN_RESOURCES + path;
    ModalWindowResourceCache& cache = resourcesCache(engine);
    if (const ot::Template* cached = cache.find(key)) return cached;
    const ot::Template* loaded = engine.resources().load(key);
    // Returns the cache's own entry, so the first caller and later ones get a pointer to the same
    // stored template.
    return loaded ? &cache.add(key, *loaded) : nullptr;
}

// Wires both buttons to the same handler, so a click on the background and one on the close button
// are treated alike.
template <class T>
void ModalWindow<T>::awake() {
    wireIgnoreClick(backgroundButton);
    wireIgnoreClick(closeButton);
}

template <class T>
void ModalWindow<T>::wireIgnoreClick(const ot::Ref<ot::Button>& button) {
    if (ot::Button* target = button.get()) target->onClick.wire(*this, "UI_IgnorePopup");
}

// ---- configuring ----------------------------------------------------------------------------

template <class T>
void ModalWindow<T>::SetIgnorable(bool value) {
    ignorable = value;
    if (ot::Button* background = backgroundButton.get()) background->setInteractable(value);
    if (ot::Button* close = closeButton.get()) close->gameObject().setActive(value);
}

template <class T>
bool ModalWindow<T>::Visible() const {
    // With an animator its parameter is the only record of visibility; the member flag is read
    // only when there is none.
    const ot::Animator* shower = animator.get();
    return shower ? shower->getBool(kVisibleParameter) : visibleWithoutAnimator_;
}

template <class T>
void ModalWindow<T>::SetVisible(bool value) {
    if (ot::Animator* shower = animator.get()) {
        shower->setBool(kVisibleParameter, value);
    } else {
        visibleWithoutAnimator_ = value;
    }
}

template <class T>
T* ModalWindow<T>::SetHeader(const std::string& text) {
    if (ot::Text* label = headerText.get()) label->setText(text);
    return Instance.get();
}

template <class T>
T* ModalWindow<T>::SetBody(const std::string& text) {
    if (ot::Text* label = bodyText.get()) label->setText(text);
    return Instance.get();
}

template <class T>
T* ModalWindow<T>::AddButton(const std::string& text, std::function<void()> action, ModalButtonType type) {
    // A template without a buttons root has no place for buttons, so the call does nothing and
    // logs nothing, yet the chain can go on. A missing button template is logged and also leaves
    // the chain intact.
    if (!buttonsRoot) return Instance.get();
    const ot::Template* buttonTemplate = loadResource(engine(), std::string(BUTTONS_PATH) + enumName(type));
    if (!buttonTemplate) {
        ot::Log::error("Modal window button template not found: " + std::string(PREFABS_DIR_IN_RESOURCES) +
                       BUTTONS_PATH + enumName(type));
        return Instance.get();
    }
    addButtonFrom(*buttonTemplate, text, std::move(action), type);
    return Instance.get();
}

template <class T>
void ModalWindow<T>::addButtonFrom(const ot::Template& buttonTemplate, const std::string& text,
                                   std::function<void()> action, ModalButtonType type) {
    ot::GameObject& object = engine().instantiate(buttonTemplate, buttonsRoot.get());
    ModalWindowButton* button = object.getComponent<ModalWindowButton>();
    if (!button) {
        ot::Log::error("Modal window button template " + std::string(BUTTONS_PATH) + enumName(type) +
                       " has no ModalWindowButton");
        engine().destroy(&object);
        return;
    }
    // The button's callback checks this Ref, so a press that arrives after the window is gone does
    // nothing.
    ot::Ref<ModalWindow> self(this);
    button->Init(
        [self](ModalWindowButton& pressed) {
            if (ModalWindow* window = self.get()) window->ButtonPressedCallback(pressed);
        },
        text, std::move(action), type);
    // Reached only after Init(), so a template without the button component never adds an entry.
    buttons.emplace_back(button);
}

// ---- showing and closing --------------------------------------------------------------------

template <class T>
void ModalWindow<T>::OnBeforeShow() {
    // Gives a window without buttons a way to be answered. A second Show() finds the list filled
    // and adds no other OK, and a kind that brings its own button overrides this.
    if (buttons.empty()) AddButton("OK", {}, ModalButtonType::Normal);
}

template <class T>
T* ModalWindow<T>::Show() {
    // Runs before the window turns visible, so late additions such as the default button are
    // already in place.
    OnBeforeShow();
    SetVisible(true);
    // The largest int asks for the last place among the siblings without having to count them.
    transform().setSiblingIndex(std::numeric_limits<int>::max());
    return Instance.get();
}

// The object is only marked here; it is removed at the end of the frame, so closing again is harmless.
template <class T>
T* ModalWindow<T>::Close() {
    SetVisible(false);
    engine().destroy(&gameObject());
    return Instance.get();
}

template <class T>
void ModalWindow<T>::CheckIgnorableForClose() {
    // Runs each frame from update() and reacts to the key going down, not to it being held.
    if (!engine().input().getKeyDown(ot::KeyCode::Escape)) return;
    T* instance = Instance.get();
    // Instance is null for a window that Create() did not make, so Escape leaves such a window
    // open.
    if (instance && instance->ignorable) instance->Close();
}

template <class T>
void ModalWindow<T>::UI_IgnorePopup() {
    // Tested again here although SetIgnorable() already disables the buttons, because the method
    // can also be reached by its registered name.
    if (Ignorable()) Close();
}

// By default any button closes the window, whichever was pressed; a kind that should stay open
// after a press overrides this.
template <class T>
void ModalWindow<T>::ButtonPressedCallback(ModalWindowButton&) {
    Close();
}

// ---- the screen -----------------------------------------------------------------------------

template <class T>
std::string ModalWindow<T>::labelText(const ot::Ref<ot::Text>& label) {
    const ot::Text* text = label.get();
    return text ? text->text() : std::string();
}

template <class T>
void ModalWindow<T>::describeScreen(std::vector<std::string>& lines) const {
    // A closed window stays in place until the frame ends, and this keeps it off the screen text
    // meanwhile.
    if (marked()) return;
    std::vector<std::string> state{Visible() ? "shown" : "hidden", ignorable ? "ignorable" : "must be answered"};
    // Kinds append after the two base entries, so those keep their places at the front.
    describeState(state);
    std::string line = "window " + T::staticClassInfo().name() + " " + quoted(Header()) + " (";
    // The separator goes before every entry but the first. An icon window with header "Gift" and
    // sprite "box" reads: window InfoSpriteModalWindow "Gift" (shown, ignorable, icon box).
    for (std::size_t i = 0; i < state.size(); ++i) line += (i ? ", " : "") + state[i];
    lines.push_back(line + ")");
}
