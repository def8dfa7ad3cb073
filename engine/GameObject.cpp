#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"

namespace ot {

void GameObject::registerMethods(ClassInfo& cls) { cls.method("setActive", &GameObject::setActive); }

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    onHierarchyActiveMaybeChanged(was);
}

void GameObject::onHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    if (marked_) return;
    const bool now = activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now) {
        engine_.activateSubtree(*this);
    } else {
        engine_.deactivateSubtree(*this);
    }
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    return root->persistent_;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    engine_.componentAttached(c);
    return c;
}

}  // namespace ot
