#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/audio/AudioSettings.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/device/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/PreferenceStore.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineRunner.h"
#include "engine/Scheduler.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"

namespace ot {

struct EngineConfig {
    std::uint64_t seed = 1;
    // Empty: the preference store lives in memory only.
    std::filesystem::path prefsFile;
};

// Where a frame is; components may ask (delayed calls scheduled before the timer step run in it).
enum class FramePhase { Idle, Clocks, MainThread, Input, SceneLoad, Start, Physics, Update, Timers, LateUpdate, EndOfFrame };

// The world and its frame loop.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created and still alive (for static facades of the game).
    static Engine* current();

    // One frame of `seconds` real time.
    void step(double seconds);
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
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    Assets& assets() { return assets_; }
    Random& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Input& input() { return input_; }
    Physics& physics() { return physics_; }
    TweenManager& tweens() { return tweens_; }
    AudioSettings& audio() { return audio_; }
    DeviceSettings& device() { return device_; }

private:
    friend class GameObject;
    friend class Component;

    void beginBuild();
    void endBuild();
    GameObject& buildCopy(const Template& tpl);
    void registerObject(GameObject& object);
    void componentAttached(Component& component);
    void activateSubtree(GameObject& object);
    void deactivateSubtree(GameObject& object);
    void awakeAndEnable(GameObject& object);
    void setComponentEnabled(Component& component, bool value);
    void markObject(GameObject& object);
    void markComponent(Component& component);
    void completePendingLoad();
    void runStarts();
    void runUpdates(bool late);
    void runDelayedDestroys();
    void flushDestroyed();
    void teardownAll(bool keepPersistent);
    void saveStoreIfChanged();

    EngineConfig config_;
    Clock clock_;
    Scheduler scheduler_{clock_};
    RoutineRunner routines_{clock_};
    SceneManager scenes_;
    Resources resources_;
    Assets assets_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    MainThreadQueue mainThread_;
    Input input_;
    Physics physics_;
    TweenManager tweens_;
    AudioSettings audio_;
    DeviceSettings device_;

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
