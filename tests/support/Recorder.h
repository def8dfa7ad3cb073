#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace ot::test {

// Shared list of lifecycle steps, written by Probe components as they run.
struct Trace {
    std::vector<std::string> steps;
    void add(std::string s) { steps.push_back(std::move(s)); }
    void clear() { steps.clear(); }
    std::string joined() const;
};

// A component that writes every lifecycle step and named call into a Trace.
class Probe : public Component {
    OT_CLASS(Probe, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Probe() = default;
    Probe(Trace* t, std::string l) : trace(t), label(std::move(l)) {}

    Trace* trace = nullptr;
    std::string label;
    int updates = 0;
    int ticks = 0;
    int fixedSteps = 0;

    void tick();
    void tock();
    void takeInt(int v);
    void takeText(std::string v);
    void takeFloat(float v);
    void takeBool(bool v);
    void takeObject(Ref<GameObject> v);

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        if (recordFrames) note("update");
    }
    void lateUpdate() override {
        if (recordFrames) note("late");
    }
    void fixedUpdate(float) override {
        ++fixedSteps;
        if (recordFixed) note("fixed");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

public:
    void note(const std::string& step) {
        if (trace) trace->add(label + ":" + step);
    }
    // Per-frame steps are left out of the trace unless asked for; physics steps likewise.
    bool recordFrames = false;
    bool recordFixed = false;
};

}  // namespace ot::test
