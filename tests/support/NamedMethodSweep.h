#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Value.h"

namespace ot::test {

// Calls every registered named method of every class live in a scene with hostile arguments of the
// method's kind, stepping a few frames after each call. A call that ends the scene (a scene change,
// a quit) or removes the last component of the class is followed by a fresh engine on the scene, so
// every method meets every argument on a live target.
class NamedMethodSweep {
public:
    using Registrar = std::function<void(Engine&)>;

    struct Result {
        std::vector<std::string> classes;  // the classes found live in the scene, in creation order
        int calls = 0;
        int restarts = 0;
    };

    NamedMethodSweep(Registrar registerScenes, int sceneIndex);
    ~NamedMethodSweep();

    static std::vector<Value> hostileValues(ArgKind kind);
    Result run();

private:
    void startScene();
    std::vector<std::string> liveClassNames() const;
    Component* newestLive(const std::string& className) const;
    void callEveryMethod(const std::string& className, Result& result);
    void settle(int frames);

    Registrar registerScenes_;
    int sceneIndex_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ot::test
