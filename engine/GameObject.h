/*
 * Keeps one object of the world: its name, tag and layer, its own active switch beside the active
 * state it has through its parents, its transform, and the components it owns. Components are
 * added through one template, which hands the new one to attach() with a value worked out from its
 * static type. The lookup templates test components with dynamic_cast and reach other objects
 * through the transform tree, down through children or up through parents. The pointers they
 * return own nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/StepProbe.h"
#include "engine/Transform.h"

namespace ot {

class Component;
class Engine;

// A named object in the world with a transform and an ordered list of components.
class GameObject : public Object {
    OT_CLASS(GameObject, Object)

public:
    static void registerMethods(ClassInfo& cls);

    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // This object's own switch only: it can be true under an inactive parent, where
    // activeInHierarchy() is false.
    bool activeSelf() const { return activeSelf_; }
    // Kept current as switches and parents change.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    // Marked for destruction: no further start, frame, trigger or find.
    bool marked() const { return marked_; }
    bool persistent() const;
    int sceneIndex() const { return sceneIndex_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    // The list itself, not a copy, so iterators into it do not survive a change to the list.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void onHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);

private:
    friend class Engine;
    Component& attach(std::unique_ptr<Component> component, std::uint8_t steps);
    void refreshActiveInHierarchy();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool marked_ = false;
    bool pendingBuild_ = false;
    bool persistent_ = false;
    bool destroyStepsRun_ = false;
    int sceneIndex_ = -1;
    Transform transform_{*this};
    // Declared after transform_, so it is destroyed before it: components go while the transform
    // still exists.
    std::vector<std::unique_ptr<Component>> components_;
};

// For an optional reference out of the scene data: nothing when it is empty or its object is gone.
void setActiveIfSet(const Ref<GameObject>& object, bool value);

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    // The steps are worked out here because T is known only here; attach() sees a plain Component.
    // `ref` stays valid, since moving the unique_ptr does not move the object.
    attach(std::move(owned), componentStepsOf<T>());
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    // The first match in list order wins. T may be a base class or an interface such as
    // Inspectable, because the cast looks at the object's real type.
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, as nothing below it can be active
    // in the hierarchy.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    // Depth first: a grandchild under the first child is found before the second child itself.
    for (Transform* child : transform_.children()) {
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) {
        for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    // Starts at this object, so its own component is preferred to a parent's. Active state plays
    // no part.
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().getComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace ot
