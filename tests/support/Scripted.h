#pragma once

#include <functional>

#include "engine/Routine.h"
#include "tests/support/Recorder.h"

namespace ot::test {

// A probe that also runs the test's own action at each lifecycle step (after noting it), for cases
// that act from inside a step: destroy, activate, schedule, instantiate. Actions are kept for the
// component's life; one that must act only once checks its own condition.
class Scripted : public Probe {
    OT_CLASS(Scripted, Probe)

public:
    static void registerMethods(ClassInfo& cls);

    using Probe::Probe;
    using Action = std::function<void(Scripted&)>;

    Action atAwake, atEnable, atStart, atUpdate, atLate, atDisable, atDestroy, atQuit;
    Action atTrigger;  // a trigger enter, at the physics step
    Action atFixed;    // the step at each physics step
    Action atCall;     // the registered method "act", for delayed calls and wiring

    void act();
    // Notes "resumed" and runs atCall in the frame after it is started.
    Routine actNextFrame();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate(float stepSeconds) override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace ot::test
