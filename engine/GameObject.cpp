/*
 * Keeps each object's cached active state in line with its own flag and its ancestors, and passes
 * real changes to the engine, which runs the enable or disable steps. Attached components are
 * owned here, while the engine is told of each one to run its lifecycle.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"

namespace ot {

void GameObject::registerMethods(ClassInfo& cls) { cls.method("setActive", &GameObject::setActive); }

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = value;
    onHierarchyActiveMaybeChanged(was);
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // The parent's cached value already stands for all its ancestors, so parents are refreshed
    // before children.
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Unchanged here means unchanged below: each descendant agrees with its parent already.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* child : transform_.children()) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::onHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    // Before any step runs, so every step sees the whole subtree as it now is.
    refreshActiveInHierarchy();
    if (marked_) return;
    const bool now = activeInHierarchy_;
    // Setting the flag under an inactive parent changes nothing visible, so no step runs.
    if (now == wasActiveInHierarchy) return;
    if (now) {
        engine_.activateSubtree(*this);
    } else {
        engine_.deactivateSubtree(*this);
    }
}

bool GameObject::persistent() const {
    // Read at the root, where dontDestroyOnLoad sets it.
    const GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    return root->persistent_;
}

Component& GameObject::attach(std::unique_ptr<Component> component, std::uint8_t steps) {
    Component& c = *component;
    // Owner and steps must be set before componentAttached, which reads both.
    c.gameObject_ = this;
    c.steps_ = steps;
    components_.push_back(std::move(component));
    engine_.componentAttached(c);
    return c;
}

void setActiveIfSet(const Ref<GameObject>& object, bool value) {
    if (GameObject* live = object.get()) live->setActive(value);
}

}  // namespace ot
