/*
 * Runs a test's action inside a lifecycle step, named call or trigger. The step is passed to Probe
 * or noted first, so whatever the action records comes after the step's own entry.
 */
#include "tests/support/Scripted.h"

namespace ot::test {

void Scripted::registerMethods(ClassInfo& cls) { cls.method("act", &Scripted::act); }

namespace {
void run(const Scripted::Action& action, Scripted& self) {
    // Calling an empty std::function throws std::bad_function_call, so a step with no action set
    // does nothing more.
    if (action) action(self);
}
}  // namespace

void Scripted::act() {
    note("act");
    run(atCall, *this);
}

Routine Scripted::actNextFrame() {
    co_await nextFrame();
    // Shares atCall with act; the trace tells the two apart by "resumed" and "act".
    note("resumed");
    run(atCall, *this);
}

void Scripted::awake() {
    Probe::awake();
    run(atAwake, *this);
}
void Scripted::onEnable() {
    Probe::onEnable();
    run(atEnable, *this);
}
void Scripted::start() {
    Probe::start();
    run(atStart, *this);
}
void Scripted::update() {
    Probe::update();
    // Runs on each update, even when recordFrames is false and no step was noted.
    run(atUpdate, *this);
}
void Scripted::lateUpdate() {
    Probe::lateUpdate();
    run(atLate, *this);
}
void Scripted::fixedUpdate(float stepSeconds) {
    Probe::fixedUpdate(stepSeconds);
    run(atFixed, *this);
}
void Scripted::onDisable() {
    Probe::onDisable();
    run(atDisable, *this);
}
void Scripted::onDestroy() {
    Probe::onDestroy();
    run(atDestroy, *this);
}
void Scripted::onApplicationQuit() {
    Probe::onApplicationQuit();
    run(atQuit, *this);
}
void Scripted::onTriggerEnter(Collider&) {
    note("trigger");
    run(atTrigger, *this);
}

}  // namespace ot::test
