/*
 * Drives the world frame by frame: stepMicros passes through fixed phases, handing control to a
 * subsystem or to the components whose class has the step. Objects are owned by objects_;
 * components_, the updater lists and the start queue hold plain pointers into them. Destruction
 * therefore has two stages: marking takes an object out of play at once, and flushDestroyed later
 * runs the destroy steps, purges those pointers and frees the memory. Creation can be held back
 * too: objects made between beginBuild and endBuild get their awake and enable steps only when the
 * build closes.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Assets.h"
#include "engine/EngineConfig.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/PreferenceStore.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "engine/Vector3.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/RenderSettings.h"

namespace ot {

namespace {
// Every live engine, oldest first: the current one is the newest, whatever order they go in.
std::vector<Engine*>& liveEngines() {
    // Built on first use, so an engine constructed during static initialisation elsewhere still
    // finds the list ready.
    static std::vector<Engine*> engines;
    return engines;
}

// Runs one step of a component; an exception from it is one error line and the frame goes on.
template <class F>
void guarded(const Component& component, const char* step, F&& body) {
    try {
        body();
    } catch (...) {
        Log::caught("Exception in " + component.classInfo().name() + "." + step);
    }
}

// Appends `object` and every descendant, parents first.
void collectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    // Depth first: for A with children B and C, and D under B, the order is A, B, D, C.
    out.emplace_back(&object);
    for (Transform* child : object.transform().children()) collectSubtree(child->gameObject(), out);
}
}  // namespace

Engine::Engine() : Engine(EngineConfig{}) {}

// The scheduler and the routine runner take clock_, which the class declares ahead of them and so
// is constructed first. The engine is listed in the body, once every member exists; if a member's
// constructor throws, no dead pointer stays in the list.
Engine::Engine(const EngineConfig& config)
    : scheduler_(std::make_unique<Scheduler>(clock_)),
      routines_(std::make_unique<RoutineRunner>(clock_)),
      scenes_(std::make_unique<SceneManager>()),
      resources_(std::make_unique<Resources>()),
      assets_(std::make_unique<Assets>()),
      random_(std::make_unique<Random>(config.seed)),
      prefs_(config.prefsFile.empty() ? std::make_unique<PreferenceStore>()
                                      : std::make_unique<PreferenceStore>(config.prefsFile)),
      mainThread_(std::make_unique<MainThreadQueue>()),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<Physics>()),
      tweens_(std::make_unique<TweenManager>()),
      audio_(std::make_unique<AudioSettings>()),
      device_(std::make_unique<DeviceSettings>()),
      render_(std::make_unique<RenderSettings>()) {
    liveEngines().push_back(this);
}

// The engine is still listed while its objects are torn down, so destroy steps that call current()
// get an engine. Quit steps are not run here; they belong to quit().
Engine::~Engine() {
    teardownAll(false);
    std::erase(liveEngines(), this);
}

// With A, B and C alive, C is current; destroying B changes nothing, and destroying C then makes A
// current.
Engine* Engine::current() { return liveEngines().empty() ? nullptr : liveEngines().back(); }

// ---- frame loop -------------------------------------------------------------------------

void Engine::step(double seconds) { stepMicros(Clock::toMicros(seconds)); }

void Engine::stepAtRate(int framesPerSecond) { stepMicros(clock_.fixedRateDeltaMicros(framesPerSecond)); }

void Engine::stepMicros(std::int64_t realDeltaMicros) {
    if (quit_) return;
    phase_ = FramePhase::Clocks;
    clock_.advance(realDeltaMicros);
    scenes_->currentFrame_ = clock_.frameCount();
    phase_ = FramePhase::MainThread;
    mainThread_->drain();
    phase_ = FramePhase::Input;
    input_->beginFrame();
    phase_ = FramePhase::SceneLoad;
    completePendingLoad();
    phase_ = FramePhase::Start;
    // Starts come after the scene load and before physics and updates, so a component built by
    // this frame's load has started before its first update.
    runStarts();
    phase_ = FramePhase::Physics;
    runFixedUpdates();
    try {
        physics_->step(*this);
    } catch (...) {
        Log::caught("Exception in the physics step");
    }
    phase_ = FramePhase::Update;
    runUpdates(false);
    phase_ = FramePhase::Timers;
    scheduler_->runDue();
    // Before the routines: marking an object stops its routines, so one whose delay ends in this
    // frame does not resume once more.
    runDelayedDestroys();
    routines_->resumeDue();
    try {
        tweens_->step(*this);
    } catch (...) {
        Log::caught("Exception in the tween step");
    }
    phase_ = FramePhase::LateUpdate;
    runUpdates(true);
    phase_ = FramePhase::EndOfFrame;
    flushDestroyed();
    // After the flush, so preferences written by destroy steps are handed over in the same frame.
    saveStoreIfChanged();
    // Must be Idle before quit() is called below, since in any other phase quit() only records the
    // request and returns.
    phase_ = FramePhase::Idle;
    if (quitRequested_) quit();
}

void Engine::quit() {
    if (quit_) return;
    if (phase_ != FramePhase::Idle) {
        quitRequested_ = true;
        return;
    }
    // Set before any quit step runs, so a step that calls quit() or step() returns at once instead
    // of starting over.
    quit_ = true;
    const std::size_t count = components_.size();
    // The count is fixed beforehand, so components added by a quit step get no quit call. They are
    // still torn down below.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->marked_) guarded(*c, "onApplicationQuit", [c] { c->onApplicationQuit(); });
    }
    teardownAll(false);
    // Saved after the teardown, so what the destroy steps store is included.
    prefs_->saveAndStopWriter();
}

// The frame hands the changes over and goes on; the disk is the writer thread's to wait for.
void Engine::saveStoreIfChanged() {
    if (prefs_->dirty()) prefs_->saveInBackground();
}

void Engine::completePendingLoad() {
    const SceneManager::Entry* entry = scenes_->takePending(clock_.frameCount());
    if (!entry) return;
    // Marks and flushes right here, so the old scene's objects are gone before the builder creates
    // the first new one. Persistent trees stay.
    teardownAll(true);
    render_->clear();
    beginBuild();
    try {
        entry->builder(*this);
    } catch (...) {
        // What was built so far still comes alive, so the scene is as far along as its builder got.
        Log::caught("Exception in the builder of scene " + std::to_string(scenes_->activeScene()));
    }
    // Reached whether or not the builder threw, which keeps buildStack_ balanced. Awake steps run
    // only now, when the objects of the scene can find each other.
    endBuild();
}

void Engine::runStarts() {
    // Components created by a first-frame step start in the same pass. One that is waiting but not
    // ready leaves the queue; its next enable step queues it again.
    startQueue_.pass([](Component& c) {
        if (c.started_ || !c.awoken_ || c.marked_ || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
        // Set before start() runs, so a start that disables and re-enables its component does not
        // queue it again. It is also set when the class has no start step, because the update
        // passes skip components that have not started.
        c.started_ = true;
        if (c.hasStep(ComponentStep::Start)) guarded(c, "start", [&c] { c.start(); });
    });
}

void Engine::runUpdates(bool late) {
    // Components added during the pass wait for the next frame.
    const std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
    const std::size_t count = list.size();
    // The lists only grow during a pass: attaching appends, and erasing waits for flushDestroyed.
    // Access by index survives the reallocation that growth may cause.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component added in update() is already in the late list when the late pass counts it,
        // but started_ is still false, so its first lateUpdate comes in a later frame, after its
        // start.
        if (!c->started_ || c->marked_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
        if (late) {
            guarded(*c, "lateUpdate", [c] { c->lateUpdate(); });
        } else {
            guarded(*c, "update", [c] { c->update(); });
        }
    }
}

void Engine::runFixedUpdates() {
    // Like the physics step, a frame whose game time stands still has no step.
    const float dt = clock_.deltaTime();
    // The negated comparison also skips a NaN delta, which dt <= 0 would let through.
    if (!(dt > 0.0f)) return;
    const std::size_t count = fixedUpdaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = fixedUpdaters_[i];
        if (!c->started_ || c->marked_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
        guarded(*c, "fixedUpdate", [c, dt] { c->fixedUpdate(dt); });
    }
}

void Engine::runDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const std::int64_t now = clock_.gameMicros();
    // Due entries leave the list before anything is destroyed: marking ends routines, whose code
    // may ask for another delayed destroy and append to delayedDestroys_ while it is being walked.
    std::vector<Ref<GameObject>> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // An entry is due at its exact time: one for 2,500,000 stays at 2,480,000 and goes at
        // 2,500,000.
        if (d.due > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (const auto& ref : due) {
        if (GameObject* obj = ref.get()) destroy(obj);
    }
}

// ---- creation -----------------------------------------------------------------------------

void Engine::beginBuild() { buildStack_.emplace_back(); }

void Engine::endBuild() {
    // The build is taken off the stack before any awake step runs. Objects created by those steps
    // then join the enclosing build if there is one, and otherwise come alive at once.
    std::vector<GameObject*> built = std::move(buildStack_.back());
    buildStack_.pop_back();
    std::vector<Ref<GameObject>> refs;
    refs.reserve(built.size());
    for (GameObject* obj : built) {
        obj->pendingBuild_ = false;
        refs.emplace_back(obj);
    }
    // The flags of the whole build are cleared first, so an awake step may activate a later object
    // of it. That object is not awoken twice, as awakeAndEnable checks awoken_ and
    // enableDelivered_. Inactive objects are passed over and awake on their first activation.
    for (const auto& ref : refs) {
        GameObject* obj = ref.get();
        if (obj && !obj->marked_ && obj->activeInHierarchy()) awakeAndEnable(*obj);
    }
}

void Engine::registerObject(GameObject& object) {
    object.sceneIndex_ = scenes_->activeScene();
    if (!buildStack_.empty()) {
        object.pendingBuild_ = true;
        buildStack_.back().push_back(&object);
    }
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    registerObject(obj);
    if (parent) obj.transform().setParent(&parent->transform(), false);
    return obj;
}

GameObject& Engine::instantiate(const Template& tpl, GameObject* parent) {
    GameObject& root = buildCopy(tpl);
    // Parented before endBuild, so awake steps see the final parent, and a copy placed under an
    // inactive parent stays asleep until it becomes active.
    if (parent) root.transform().setParent(&parent->transform(), false);
    endBuild();
    return root;
}

GameObject& Engine::instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                                GameObject* parent) {
    GameObject& root = buildCopy(tpl);
    if (parent) root.transform().setParent(&parent->transform(), false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endBuild();
    return root;
}

// On success the build is left open for the caller to finish placing the root, and the caller must
// close it with endBuild. On an exception it is closed here.
GameObject& Engine::buildCopy(const Template& tpl) {
    beginBuild();
    try {
        return tpl(*this);
    } catch (...) {
        // No half-built copy comes alive, and objects made after this are created as usual.
        const std::vector<GameObject*> half = std::move(buildStack_.back());
        buildStack_.pop_back();
        for (GameObject* obj : half) {
            obj->pendingBuild_ = false;
            // The components of these objects were never awoken, so the next flush frees them
            // without calling onDestroy.
            markObject(*obj);
        }
        throw;
    }
}

void Engine::componentAttached(Component& component) {
    component.creationSeq_ = nextComponentSeq_++;
    components_.push_back(&component);
    if (component.hasStep(ComponentStep::Update)) updaters_.push_back(&component);
    if (component.hasStep(ComponentStep::LateUpdate)) lateUpdaters_.push_back(&component);
    if (component.hasStep(ComponentStep::FixedUpdate)) fixedUpdaters_.push_back(&component);
    GameObject& obj = component.gameObject();
    // Awake is postponed, not lost: endBuild or a later activation reaches the component through
    // awakeAndEnable. On a marked object it never comes.
    if (obj.pendingBuild_ || obj.marked_ || !obj.activeInHierarchy()) return;
    component.awoken_ = true;
    guarded(component, "awake", [&component] { component.awake(); });
    // Everything is checked again because awake() may have changed it. If awake() disables and
    // re-enables its own component, setComponentEnabled has already delivered onEnable, and
    // enableDelivered_ prevents a second one.
    if (component.enabled_ && !component.marked_ && obj.activeInHierarchy() && !component.enableDelivered_) {
        deliverEnable(component);
    }
}

void Engine::deliverEnable(Component& c) {
    // Set before the call, so an onEnable that disables its own component is answered by an
    // onDisable.
    c.enableDelivered_ = true;
    if (!c.started_) startQueue_.add(c);
    guarded(c, "onEnable", [&c] { c.onEnable(); });
}

void Engine::awakeAndEnable(GameObject& obj) {
    // Creation steps may add components: walk by index. A step that deactivates or destroys the
    // object leaves the later components for its next activation.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        if (obj.marked_ || !obj.activeInHierarchy()) return;
        Component* c = obj.components_[i].get();
        if (c->marked_) continue;
        // Awake runs once in a component's life; on later activations only onEnable is delivered.
        if (!c->awoken_) {
            c->awoken_ = true;
            guarded(*c, "awake", [c] { c->awake(); });
        }
        if (obj.marked_ || !obj.activeInHierarchy()) return;
        if (c->enabled_ && !c->enableDelivered_ && !c->marked_) deliverEnable(*c);
    }
}

// Returns where this walk begins in the shared stack, to be given to popSubtree. If an outer walk
// holds entries 0 to 2, a nested one begins at 3, and popping it resizes to 3, leaving the outer
// walk intact. Pushes and pops must therefore nest.
std::size_t Engine::pushSubtree(GameObject& root) {
    const std::size_t begin = walk_.size();
    collectSubtree(root, walk_);
    return begin;
}

void Engine::popSubtree(std::size_t begin) { walk_.resize(begin); }

// The subtree is fixed before the first step runs: steps may move, add or destroy objects. Walks by
// index, since a step's own walk stacks on top and may move the storage.
void Engine::activateSubtree(GameObject& root) {
    const std::size_t begin = pushSubtree(root);
    const std::size_t end = walk_.size();
    for (std::size_t i = begin; i < end; ++i) {
        GameObject* obj = walk_[i].get();
        // Objects of an open build are left out; endBuild wakes them.
        if (!obj || obj->marked_ || obj->pendingBuild_ || !obj->activeInHierarchy()) continue;
        awakeAndEnable(*obj);
    }
    popSubtree(begin);
}

void Engine::deactivateSubtree(GameObject& root) {
    const std::size_t begin = pushSubtree(root);
    const std::size_t end = walk_.size();
    for (std::size_t i = begin; i < end; ++i) {
        GameObject* obj = walk_[i].get();
        if (!obj || obj->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < obj->components_.size(); ++i) {
            // A disable step that activates the object again leaves the later components as they are.
            if (obj->activeInHierarchy()) break;
            Component* c = obj->components_[i].get();
            // Deactivating the object ends routines even on disabled components, whereas disabling
            // a single component in setComponentEnabled leaves its routines running. Delayed calls
            // are not cancelled here.
            routines_->stopAll(*c);
            if (c->enableDelivered_) {
                c->enableDelivered_ = false;
                guarded(*c, "onDisable", [c] { c->onDisable(); });
            }
        }
    }
    popSubtree(begin);
}

void Engine::setComponentEnabled(Component& c, bool value) {
    if (c.enabled_ == value) return;
    c.enabled_ = value;
    GameObject& obj = c.gameObject();
    // The new value is kept even when no step can run now; awakeAndEnable reads it when the object
    // comes alive.
    if (!c.awoken_ || c.marked_ || obj.pendingBuild_ || !obj.activeInHierarchy()) return;
    if (value && !c.enableDelivered_) {
        deliverEnable(c);
    } else if (!value && c.enableDelivered_) {
        c.enableDelivered_ = false;
        guarded(c, "onDisable", [&c] { c.onDisable(); });
    }
}

// The flag goes on the root because teardownAll looks only there, so the whole tree survives a
// load.
void Engine::dontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().persistent_ = true; }

// ---- destruction --------------------------------------------------------------------------

void Engine::destroy(GameObject* object, float delaySeconds) {
    if (!object || object->marked_) return;
    if (delaySeconds > 0.0f) {
        // Asking twice adds two entries, which is harmless: the second finds the object already
        // marked or gone.
        delayedDestroys_.push_back(
            {Ref<GameObject>(object), clock_.gameMicros() + Clock::durationMicros(delaySeconds, "Destroy delay")});
        return;
    }
    markObject(*object);
}

void Engine::destroy(Component* component) {
    if (!component || component->marked_) return;
    markComponent(*component);
}

void Engine::markComponent(Component& c) {
    // Marked before the routines are stopped, so clean-up code that destroys this component again
    // returns early. Its onDisable and onDestroy wait for flushDestroyed.
    c.marked_ = true;
    scheduler_->cancelAll(c);
    routines_->stopAll(c);
    destroyPending_ = true;
}

void Engine::markObject(GameObject& root) {
    // Parents first, each object's children read once it is marked: ending a routine may run code
    // that places new objects under it, and they go too. Nested walks stack above this one.
    const std::size_t base = walk_.size();
    walk_.emplace_back(&root);
    while (walk_.size() > base) {
        GameObject* o = walk_.back().get();
        walk_.pop_back();
        if (!o) continue;
        // An object marked earlier is not marked again, but its children are still walked;
        // flushDestroyed relies on this to catch late arrivals.
        if (!o->marked_) {
            o->marked_ = true;
            for (std::size_t k = 0; k < o->components_.size(); ++k) markComponent(*o->components_[k]);
        }
        const std::vector<Transform*>& children = o->transform().children();
        // Pushed in reverse because the stack is read from its end: for children B and C, C goes
        // in first and B is handled first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) walk_.emplace_back(&(*it)->gameObject());
    }
    destroyPending_ = true;
}

void Engine::flushDestroyed() {
    if (!destroyPending_) return;
    // Destroy steps may destroy more: run them until nothing new is marked, then free.
    for (;;) {
        // Objects placed under a marked parent since it was marked go with it.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i]->marked_) markObject(*objects_[i]);
        }
        // Collected before any step runs, since the steps may add components and so move the
        // storage of components_.
        std::vector<Component*> batch;
        for (Component* c : components_) {
            if (c && c->marked_ && !c->destroyStepsRun_) batch.push_back(c);
        }
        if (batch.empty()) break;
        for (Component* c : batch) {
            // Each component enters a batch once, so the loop ends when the steps stop marking new
            // ones. The whole batch gets onDisable before the first onDestroy.
            c->destroyStepsRun_ = true;
            if (c->enableDelivered_) {
                c->enableDelivered_ = false;
                guarded(*c, "onDisable", [c] { c->onDisable(); });
            }
        }
        for (Component* c : batch) {
            if (c->awoken_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
        }
    }
    destroyPending_ = false;

    // Both sets are completed before anything is freed, so every list below is purged by comparing
    // addresses alone.
    std::unordered_set<const GameObject*> freed;
    for (const auto& obj : objects_) {
        if (obj->marked_) freed.insert(obj.get());
    }
    std::unordered_set<const Component*> freedComponents;
    for (const auto& obj : objects_) {
        const bool objectFreed = freed.count(obj.get()) > 0;
        for (const auto& c : obj->components_) {
            if (objectFreed || c->marked_) freedComponents.insert(c.get());
        }
    }
    for (Component*& c : components_) {
        if (c && freedComponents.count(c)) c = nullptr;
    }
    std::erase(components_, nullptr);
    const auto freedComponent = [&](const Component* c) { return freedComponents.count(c) > 0; };
    std::erase_if(updaters_, freedComponent);
    std::erase_if(lateUpdaters_, freedComponent);
    std::erase_if(fixedUpdaters_, freedComponent);
    startQueue_.removeIf(freedComponent);
    for (const auto& obj : objects_) {
        if (freed.count(obj.get())) {
            Transform& t = obj->transform();
            // A surviving parent must drop its pointer to the freed child; between two freed
            // objects the link can stay.
            if (t.parent() && !freed.count(&t.parent()->gameObject())) t.detachFromParent();
            // Walks a copy, because setParent changes the list of children.
            for (Transform* child : std::vector<Transform*>(t.children())) {
                if (!freed.count(&child->gameObject())) child->setParent(nullptr, true);
            }
        } else {
            std::erase_if(obj->components_,
                          [&](const std::unique_ptr<Component>& c) { return freedComponents.count(c.get()) > 0; });
        }
    }
    // Free children before parents is not needed: a freed object touches nothing else.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return freed.count(o.get()) > 0; });
}

void Engine::teardownAll(bool keepPersistent) {
    // By index: marking ends routines, and the clean-up of a routine may create objects.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& obj = *objects_[i];
        // Persistence is read at the root, so a child follows the tree it is in at this moment.
        if (keepPersistent && obj.transform().root().gameObject().persistent_) continue;
        if (!obj.marked_) markObject(obj);
    }
    flushDestroyed();
}

// ---- queries ------------------------------------------------------------------------------

GameObject* Engine::findActive(std::string_view name) const {
    // Objects are appended as they are created, so walking backwards makes the newest of several
    // matches win.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        GameObject& o = **it;
        if (!o.marked_ && o.name() == name && o.activeInHierarchy()) return &o;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        GameObject& o = **it;
        if (!o.marked_ && o.tag() == tag && o.activeInHierarchy()) return &o;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (const auto& obj : objects_) {
        // Inactive roots are included; only marked ones are left out.
        if (!obj->transform().parent() && !obj->marked_) out.push_back(obj.get());
    }
    return out;
}

}  // namespace ot
