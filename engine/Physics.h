#pragma once

namespace ot {

class Engine;

// Colliders, rigid bodies and the trigger and collision notifications of the physics step.
class Physics {
public:
    void step(Engine&) {}
};

}  // namespace ot
