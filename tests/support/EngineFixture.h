#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "tests/support/Recorder.h"

namespace ot::test {

// An engine with an in-memory store, stepped at 60 frames per second of game time.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { Log::clear(); }

    static constexpr double kFrame = 1.0 / 60.0;

    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    // Steps whole frames until `seconds` of real time have passed.
    void seconds(double s, double dt = kFrame) {
        const auto target = engine.clock().realMicros() + Clock::toMicros(s);
        while (engine.clock().realMicros() < target) engine.step(dt);
    }
    Probe& probe(GameObject& obj, const std::string& label) { return obj.addComponent<Probe>(&trace, label); }
    // A probe on a new object, created outside any scene build (creation steps run at once).
    Probe& probeObject(const std::string& name) { return probe(engine.createObject(name), name); }

    Trace trace;  // before the engine: its teardown still writes here
    Engine engine;
};

}  // namespace ot::test
