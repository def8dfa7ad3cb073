#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/StartQueue.h"
#include "engine/Template.h"

namespace ot {

class Assets;
class AudioSettings;
class DeviceSettings;
class Input;
class MainThreadQueue;
class Physics;
class PreferenceStore;
class Random;
class RenderSettings;
class Resources;
class RoutineRunner;
class SceneManager;
class Scheduler;
class TweenManager;
struct EngineConfig;
struct Quaternion;
struct Vector3;

// Where a frame is; components may ask (delayed calls scheduled before the timer step run in it).
enum class FramePhase {
    Idle,
    Clocks,
    MainThread,
    Input,
    SceneLoad,
    Start,
    Physics,
    Update,
    Timers,
    LateUpdate,
    EndOfFrame
};

// The world and its frame loop.
class Engine {
public:
    Engine();
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created and still alive (for static facades of the game).
    static Engine* current();

    // One frame of `seconds` real time.
    void step(double seconds);
    // One frame of a run at a fixed rate; see Clock::fixedRateDeltaMicros.
    void stepAtRate(int framesPerSecond);
    // Quit steps of every component, then the teardown, then the store is saved, waiting for the disk,
    // and its writer thread stopped. Asked during a frame, this happens at the end of that frame, so no
    // step is torn down while it runs.
    void quit();
    bool quitting() const { return quit_ || quitRequested_; }
    FramePhase phase() const { return phase_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tpl, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                            GameObject* parent = nullptr);
    // Marks at once (or after `delaySeconds` of game time); removed at the end of the frame.
    void destroy(GameObject* object, float delaySeconds = 0.0f);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject& object);

    // An active object that is not marked, newest first.
    GameObject* findActive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;
    // Every live root object, in creation order.
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<Component*>& componentsInOrder() const { return components_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    Assets& assets() { return *assets_; }
    Random& random() { return *random_; }
    PreferenceStore& prefs() { return *prefs_; }
    MainThreadQueue& mainThread() { return *mainThread_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    AudioSettings& audio() { return *audio_; }
    DeviceSettings& device() { return *device_; }
    RenderSettings& render() { return *render_; }

private:
    friend class GameObject;
    friend class Component;

    void stepMicros(std::int64_t realDeltaMicros);
    void beginBuild();
    void endBuild();
    GameObject& buildCopy(const Template& tpl);
    void registerObject(GameObject& object);
    void componentAttached(Component& component);
    void activateSubtree(GameObject& object);
    void deactivateSubtree(GameObject& object);
    void awakeAndEnable(GameObject& object);
    void deliverEnable(Component& component);
    void setComponentEnabled(Component& component, bool value);
    std::size_t pushSubtree(GameObject& root);
    void popSubtree(std::size_t begin);
    void markObject(GameObject& object);
    void markComponent(Component& component);
    void completePendingLoad();
    void runStarts();
    void runUpdates(bool late);
    void runFixedUpdates();
    void runDelayedDestroys();
    void flushDestroyed();
    void teardownAll(bool keepPersistent);
    void saveStoreIfChanged();

    Clock clock_;
    // Held by pointer so that this header stays light: most files use two or three of them.
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioSettings> audio_;
    std::unique_ptr<DeviceSettings> device_;
    std::unique_ptr<RenderSettings> render_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::vector<GameObject*>> buildStack_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        std::int64_t due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool destroyPending_ = false;
    std::uint64_t nextComponentSeq_ = 1;
    FramePhase phase_ = FramePhase::Idle;
    bool quit_ = false;
    bool quitRequested_ = false;

    // Frame dispatch: only the components whose class has the step, in creation order.
    StartQueue startQueue_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> fixedUpdaters_;
    // Subtrees being walked, parents first; nested walks stack on top (kept so walks allocate nothing).
    std::vector<Ref<GameObject>> walk_;
};

template <class T>
T* Engine::findObjectOfType() const {
    for (Component* c : components_) {
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace ot
