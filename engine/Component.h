#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ClassInfo.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StepProbe.h"

namespace ot {

class Collider;
class Engine;
class GameObject;
class Transform;
struct Collision;

// Behaviour attached to a game object. The engine calls the lifecycle steps; subclasses
// override the ones they need and register their callable methods in registerMethods.
class Component : public Object {
    OT_CLASS(Component, Object)

public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Whether this component's class has the step: the engine visits it there only then.
    bool hasStep(ComponentStep step) const { return (steps_ & static_cast<std::uint8_t>(step)) != 0; }
    // Components of the whole world numbered in the order they were added.
    std::uint64_t creationOrder() const { return creationSeq_; }
    bool marked() const;

    // Delayed calls by the name of one of this component's registered methods (no argument).
    void invoke(std::string_view method, float seconds);
    void invokeRealtime(std::string_view method, float seconds);
    void invokeRepeating(std::string_view method, float delay, float period);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Runs the routine until its first wait, inside this call.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    // At the physics step, before its contacts, with the frame's game time; skipped while it stands still.
    virtual void fixedUpdate(float /*stepSeconds*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

public:
    // Physics notifications, delivered to both sides at the physics step.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class StartQueue;

    GameObject* gameObject_ = nullptr;
    std::uint64_t creationSeq_ = 0;
    std::uint8_t steps_ = kAllComponentSteps;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool marked_ = false;
    bool destroyStepsRun_ = false;
    bool queuedForStart_ = false;
};

}  // namespace ot

#include "engine/GameObject.h"

namespace ot {
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
}  // namespace ot
