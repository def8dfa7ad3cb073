#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {

class AnimalController;
class GameObject;

// Leads an animal to a target: each frame while switched on and the animal has no rider, the
// animal walks toward the target's position at its own speed and stops `stoppingDistance` short.
// It sits on a child of the animal (the animal is found on its parent when not set). Setting the
// same target again changes nothing.
class AnimalAIControl : public Component, public Inspectable {
    OT_CLASS(AnimalAIControl, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<AnimalController> animal;
    float stoppingDistance = 3.0f;

    const Ref<GameObject>& target() const { return target_; }
    void setTarget(Ref<GameObject> value) { target_ = value; }
    void clearTarget() { target_ = nullptr; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void update() override;

private:
    Ref<GameObject> target_;
    bool reported_ = false;
};

}  // namespace ot
