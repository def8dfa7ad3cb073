/*
 * Calls the registered methods of each class live in a started scene with extreme argument values,
 * to show whether any call brings the engine down. run() lists the classes once, then gives each a
 * fresh scene and hands it to callEveryMethod. A call may destroy its target or quit the engine,
 * so the target is looked up again before each call and the scene is restarted when none is left.
 */
#include "tests/support/NamedMethodSweep.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "engine/ClassInfo.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace ot::test {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesToStart = 3;
constexpr int kFramesAfterCall = 3;
constexpr std::size_t kLongText = 100'000;

}  // namespace

NamedMethodSweep::NamedMethodSweep(Registrar registerScenes, int sceneIndex)
    : registerScenes_(std::move(registerScenes)), sceneIndex_(sceneIndex) {}

NamedMethodSweep::~NamedMethodSweep() = default;

// The list decides how often a method is called: Int gives four calls, and None gives one through
// its single empty value. An empty list would skip the method altogether.
std::vector<Value> NamedMethodSweep::hostileValues(ArgKind kind) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    switch (kind) {
        case ArgKind::None:
            return {Value()};
        case ArgKind::Bool:
            return {Value(false), Value(true)};
        case ArgKind::Int:
            return {Value(0), Value(-1), Value(INT_MIN), Value(INT_MAX)};
        case ArgKind::Float:
            return {Value(0.0f),
                    Value(-1.0f),
                    Value(1e38f),
                    Value(-1e38f),
                    Value(kMax),
                    Value(-kMax),
                    Value(std::numeric_limits<float>::quiet_NaN()),
                    Value(kInf),
                    Value(-kInf)};
        case ArgKind::Text:
            return {Value(std::string()), Value(std::string(kLongText, 'x'))};
        case ArgKind::Object:
            return {Value(Ref<GameObject>())};
    }
    return {};
}

void NamedMethodSweep::startScene() {
    // The old engine is torn down before the new one is built. Assigning over it directly would
    // construct the second while the first was still alive.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    registerScenes_(*engine_);
    engine_->scenes().loadScene(sceneIndex_);
    settle(kFramesToStart);
}

void NamedMethodSweep::settle(int frames) {
    // Stops early once the engine is quitting, so a call that quits is not followed by further
    // steps.
    for (int i = 0; i < frames && !engine_->quitting(); ++i) engine_->step(kFrame);
    // The sweep writes many lines; only the last call's are worth keeping.
    Log::clear();
}

// Names each class once, in the order of its first live component; marked components do not count.
std::vector<std::string> NamedMethodSweep::liveClassNames() const {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const Component* c : engine_->componentsInOrder()) {
        if (!c || c->marked()) continue;
        const std::string& name = c->classInfo().name();
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

Component* NamedMethodSweep::newestLive(const std::string& className) const {
    const auto& all = engine_->componentsInOrder();
    // Walks from the end, so with several live instances the last one in engine order is chosen.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Component* c = *it;
        if (c && !c->marked() && c->classInfo().name() == className) return c;
    }
    return nullptr;
}

void NamedMethodSweep::callEveryMethod(const std::string& className, Result& result) {
    Component* first = newestLive(className);
    if (!first) return;
    // From here on only the method list is used, because the component behind first may be
    // destroyed by any of the calls.
    std::vector<const MethodInfo*> methods = first->classInfo().methods();
    for (const MethodInfo* method : methods) {
        for (const Value& value : hostileValues(method->arg)) {
            // The quitting check comes first, so a quitting engine counts as having no target and
            // leads to a restart.
            Component* target = engine_->quitting() ? nullptr : newestLive(className);
            if (!target) {
                startScene();
                ++result.restarts;
                target = newestLive(className);
                if (!target) return;  // the class lives only in a later state of the scene
            }
            method->call(*target, &value);
            ++result.calls;
            settle(kFramesAfterCall);
        }
    }
}

NamedMethodSweep::Result NamedMethodSweep::run() {
    Result result;
    startScene();
    // Taken from the freshly started scene only, so classes that first appear through a later call
    // are not swept.
    result.classes = liveClassNames();
    for (const std::string& className : result.classes) {
        // Each class starts on a fresh scene, so one class's hostile calls do not hide another's faults.
        startScene();
        callEveryMethod(className, result);
    }
    engine_.reset();
    return result;
}

}  // namespace ot::test
