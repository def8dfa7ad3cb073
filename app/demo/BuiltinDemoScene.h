#pragma once

namespace ot {

class Engine;

// The program's own small scene: every kind of widget the screen shows and every scenario command acts
// on, for trying the program before (and besides) the game's scenes.
class BuiltinDemoScene {
public:
    static constexpr int kBuildIndex = 99;
    static constexpr const char* kName = "built-in demo scene";
    static constexpr const char* kPointChannel = "demoPointAdded";

    // Leaves the index alone when a game scene already has it.
    static void registerIn(Engine& engine);
    static void build(Engine& engine);
};

}  // namespace ot
