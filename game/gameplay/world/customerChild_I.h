#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class Animator;
}

// A townsperson's idle: each call has an even chance of playing one of "RandomIdle0".."RandomIdle6"
// at once on the object's animator.
class customerChild_I : public ot::Component, public ot::Inspectable {
    OT_CLASS(customerChild_I, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kIdlePrefix = "RandomIdle";
    static constexpr int kIdleStates = 7;

    void playRandomIdleAnimation();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    ot::Ref<ot::Animator> animator;
    bool reported_ = false;
};
