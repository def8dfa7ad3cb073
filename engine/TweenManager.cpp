/*
 * Makes, advances and ends tweens. Each factory method wraps the reading and writing of one value
 * in a LerpProperty and passes it to add(), which appends a TweenRecord to records_ and returns a
 * Tween handle on it. step() then advances the records in that order, once per frame. Killing
 * leaves the record in the list, and only the sweep at the end of step() removes dead ones, so
 * callbacks may make or kill tweens while a loop runs over the list by index. Authored animations
 * are kept apart in authored_ and are reached by id together with the coded tweens.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/tween/LerpProperty.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace ot {

// Defined here because the header only forward-declares the types its containers refer to.
TweenManager::~TweenManager() = default;

// The first engine that fits stays for good. The check that its tweens() is this manager keeps out
// an engine that merely happens to be current. It is const, with engine_ mutable, because
// currentFrame() has to bind too.
void TweenManager::bind(Engine* engine) const {
    if (!engine_ && engine && &engine->tweens() == this) engine_ = engine;
}

// Frame 0 is the answer while no engine is bound and the current one does not own this manager.
std::uint64_t TweenManager::currentFrame() const {
    bind(Engine::current());
    return engine_ ? engine_->clock().frameCount() : 0;
}

// ---- the frame step -------------------------------------------------------------------------

void TweenManager::step(Engine& engine) {
    bind(&engine);
    const Clock& clock = engine.clock();
    const std::uint64_t frame = clock.frameCount();
    // By index: completion callbacks may make tweens, which step from this frame on.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // A copy, not a reference: a callback that makes a tween may reallocate records_, and the
        // copy also keeps the record alive until its turn is over.
        const std::shared_ptr<TweenRecord> record = records_[i];
        if (record->dead()) continue;
        // Tested before playing(), so a paused tween whose target is gone is removed as well.
        if (record->targetGone()) {
            record->kill(false);
            continue;
        }
        if (!record->playing()) continue;
        std::int64_t micros = 0;
        // A tween made by a callback in this very loop is still reached by it, but its heldFrame
        // equals this frame, so it advances by 0 and gets its first time in the next frame.
        if (record->heldFrame != frame) {
            micros = record->timeBase == TimeBase::Game ? clock.deltaMicros() : clock.unscaledDeltaMicros();
        }
        record->advance(micros);
    }
    // Erasing waits until the loop is over, since removing a record earlier would shift the others
    // and make the index skip one.
    std::erase_if(records_, [](const std::shared_ptr<TweenRecord>& r) { return r->dead(); });
}

// ---- making tweens --------------------------------------------------------------------------

Tween TweenManager::add(std::unique_ptr<TweenProperty> property, float duration, Object* target, Component* component,
                        GameObject* owner) {
    // Binding comes before currentFrame() is asked below, so that heldFrame is taken from the
    // owner's engine. Without an owner, currentFrame() falls back on the current engine.
    if (owner) bind(&owner->engine());
    // A duration of zero, below zero or NaN fails the comparison and becomes 0 microseconds
    // without reaching durationMicros().
    auto record = std::make_shared<TweenRecord>(
        std::move(property), duration > 0.0f ? Clock::durationMicros(duration, "Tween duration") : 0);
    // Copied now, so a later change of defaultEase does not touch tweens already made.
    record->ease = defaultEase;
    record->setTarget(target, component, owner);
    record->heldFrame = currentFrame();
    records_.push_back(record);
    return Tween(record, this);
}

// The target recorded is the game object, not the transform, and there is no component. The
// Transform overloads of kill() and isTweening() pass on the same object, which is how they find
// these tweens.
Tween TweenManager::addOnTransform(Transform& transform, std::unique_ptr<TweenProperty> property, float duration) {
    GameObject& object = transform.gameObject();
    return add(std::move(property), duration, &object, nullptr, &object);
}

// The property holds a Ref instead of the transform, and both callables test it on each use: with
// the object gone, the getter returns a placeholder and the setter does nothing. The other
// factories follow the same pattern. Since the world position is written, a parent that moves
// meanwhile does not carry the object off its path.
Tween TweenManager::move(Transform& transform, const Vector3& worldPosition, float duration) {
    const Ref<GameObject> obj(transform.gameObject());
    auto property =
        std::make_unique<LerpProperty<Vector3>>([obj] { return obj ? obj->transform().position() : Vector3{}; },
                                                [obj](const Vector3& v) {
                                                    if (GameObject* o = obj.get()) o->transform().setPosition(v);
                                                },
                                                worldPosition);
    return addOnTransform(transform, std::move(property), duration);
}

// Works in the parent's space, so the object travels along with a moving parent, unlike move().
Tween TweenManager::moveLocal(Transform& transform, const Vector3& localPosition, float duration) {
    const Ref<GameObject> obj(transform.gameObject());
    auto property =
        std::make_unique<LerpProperty<Vector3>>([obj] { return obj ? obj->transform().localPosition() : Vector3{}; },
                                                [obj](const Vector3& v) {
                                                    if (GameObject* o = obj.get()) o->transform().setLocalPosition(v);
                                                },
                                                localPosition);
    return addOnTransform(transform, std::move(property), duration);
}

namespace {
LerpProperty<Quaternion>::Getter worldRotationOf(const Ref<GameObject>& obj) {
    return [obj] { return obj ? obj->transform().rotation() : Quaternion::identity(); };
}
LerpProperty<Quaternion>::Setter setWorldRotationOf(const Ref<GameObject>& obj) {
    return [obj](const Quaternion& q) {
        if (GameObject* o = obj.get()) o->transform().setRotation(q);
    };
}
}  // namespace

Tween TweenManager::lookAt(Transform& transform, const Vector3& worldPoint, float duration, const Vector3& up) {
    const Ref<GameObject> obj(transform.gameObject());
    // Passed as a function instead of a finished rotation, so the direction depends on where the
    // object stands when it is called, not when the tween is made. The point and the up vector are
    // captured by value because the arguments are references that may not live that long.
    auto aim = [obj, worldPoint, up] {
        if (!obj) return Quaternion::identity();
        const Transform& t = obj->transform();
        const Vector3 direction = worldPoint - t.position();
        // Standing on the point: keep facing the way it faces.
        if (direction.sqrMagnitude() < 1e-10f) return t.rotation();
        return Quaternion::lookRotation(direction, up);
    };
    auto property = std::make_unique<LerpProperty<Quaternion>>(worldRotationOf(obj), setWorldRotationOf(obj), aim);
    return addOnTransform(transform, std::move(property), duration);
}

Tween TweenManager::rotate(Transform& transform, const Vector3& worldEulerDegrees, float duration) {
    const Ref<GameObject> obj(transform.gameObject());
    auto property = std::make_unique<LerpProperty<Quaternion>>(worldRotationOf(obj), setWorldRotationOf(obj),
                                                               Quaternion::euler(worldEulerDegrees));
    return addOnTransform(transform, std::move(property), duration);
}

Tween TweenManager::scale(Transform& transform, const Vector3& localScale, float duration) {
    const Ref<GameObject> obj(transform.gameObject());
    auto property =
        std::make_unique<LerpProperty<Vector3>>([obj] { return obj ? obj->transform().localScale() : Vector3::one(); },
                                                [obj](const Vector3& v) {
                                                    if (GameObject* o = obj.get()) o->transform().setLocalScale(v);
                                                },
                                                localScale);
    return addOnTransform(transform, std::move(property), duration);
}

Tween TweenManager::scale(Transform& transform, float uniformScale, float duration) {
    return scale(transform, Vector3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween TweenManager::scaleX(Transform& transform, float x, float duration) {
    const Ref<GameObject> obj(transform.gameObject());
    auto property =
        std::make_unique<LerpProperty<float>>([obj] { return obj ? obj->transform().localScale().x : 1.0f; },
                                              [obj](const float& v) {
                                                  if (GameObject* o = obj.get()) {
                                                      // The whole scale is read again on each write and
                                                      // only x is replaced, so y and z may be changed by
                                                      // others meanwhile: scale (1, 2, 3) with v = 5
                                                      // becomes (5, 2, 3).
                                                      Vector3 s = o->transform().localScale();
                                                      s.x = v;
                                                      o->transform().setLocalScale(s);
                                                  }
                                              },
                                              x);
    return addOnTransform(transform, std::move(property), duration);
}

Tween TweenManager::fillAmount(Image& image, float fill, float duration) {
    const Ref<Image> target(image);
    auto property = std::make_unique<LerpProperty<float>>([target] { return target ? target->fillAmount() : 0.0f; },
                                                          [target](const float& v) {
                                                              if (Image* i = target.get()) i->setFillAmount(v);
                                                          },
                                                          fill);
    // Unlike the transform tweens, this one records the component as its target and names the game
    // object as owner; the slider and camera tweens do the same.
    return add(std::move(property), duration, &image, &image, &image.gameObject());
}

Tween TweenManager::sliderValue(Slider& slider, float value, float duration) {
    const Ref<Slider> target(slider);
    auto property = std::make_unique<LerpProperty<float>>([target] { return target ? target->value() : 0.0f; },
                                                          [target](const float& v) {
                                                              if (Slider* s = target.get()) s->setValue(v);
                                                          },
                                                          value);
    return add(std::move(property), duration, &slider, &slider, &slider.gameObject());
}

Tween TweenManager::fieldOfView(Camera& camera, float degrees, float duration) {
    const Ref<Camera> target(camera);
    // The 60 is read only when the camera is gone; a live camera supplies its own angle as the
    // start.
    auto property = std::make_unique<LerpProperty<float>>([target] { return target ? target->fieldOfView() : 60.0f; },
                                                          [target](const float& v) {
                                                              if (Camera* c = target.get()) c->setFieldOfView(v);
                                                          },
                                                          degrees);
    return add(std::move(property), duration, &camera, &camera, &camera.gameObject());
}

namespace {
Component* asComponent(Object* target) { return dynamic_cast<Component*>(target); }
// A component leads to its game object and a game object to itself. Null or another kind of Object
// gives null, and add() then has no owner to bind through.
GameObject* ownerOf(Object* target) {
    if (Component* c = asComponent(target)) return &c->gameObject();
    return dynamic_cast<GameObject*>(target);
}
}  // namespace

// Pass a target when the callables capture something that can be destroyed, so that the tween ends
// with it. An empty setter is allowed: the wrapper tests it before calling, and the tween then
// just runs its time.
Tween TweenManager::to(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
                       Object* target) {
    auto property = std::make_unique<LerpProperty<float>>(
        std::move(getter),
        [setter = std::move(setter)](const float& v) {
            if (setter) setter(v);
        },
        endValue);
    return add(std::move(property), duration, target, asComponent(target), ownerOf(target));
}

Tween TweenManager::fromTo(float from, float to, float duration, std::function<void(float)> setter, Object* target) {
    // There is no getter because the start value is fixed. LerpProperty takes the end before the
    // start, hence `to, from`.
    auto property = std::make_unique<LerpProperty<float>>(
        nullptr,
        [setter = std::move(setter)](const float& v) {
            if (setter) setter(v);
        },
        to, from);
    return add(std::move(property), duration, target, asComponent(target), ownerOf(target));
}

// ---- ending tweens --------------------------------------------------------------------------

template <class F>
int TweenManager::killMatching(F&& matches, bool complete) {
    int count = 0;
    // Only the tweens there now: callbacks run by `complete` may make new ones.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<TweenRecord> record = records_[i];
        if (record->dead() || !matches(*record)) continue;
        record->kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::kill(const Object& target, bool complete) {
    return killMatching([&](const TweenRecord& r) { return r.targets(target); }, complete);
}

int TweenManager::kill(const Transform& transform, bool complete) { return kill(transform.gameObject(), complete); }

int TweenManager::killById(const std::string& id, bool complete) {
    return killMatching([&](const TweenRecord& r) { return r.id == id; }, complete);
}

void TweenManager::killAll(bool complete) {
    killMatching([](const TweenRecord&) { return true; }, complete);
}

// Paused tweens count, but those that have finished and are kept at their end do not, although
// activeCount() includes them.
bool TweenManager::isTweening(const Object& target) const {
    return std::any_of(records_.begin(), records_.end(), [&](const std::shared_ptr<TweenRecord>& r) {
        return !r->dead() && !r->finished() && r->targets(target);
    });
}

bool TweenManager::isTweening(const Transform& transform) const { return isTweening(transform.gameObject()); }

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const std::shared_ptr<TweenRecord>& r) { return !r->dead(); }));
}

// ---- tweens by id ---------------------------------------------------------------------------

void TweenManager::registerAuthored(TweenAnimation& animation) {
    bind(&animation.engine());
    for (const Ref<TweenAnimation>& ref : authored_) {
        if (ref.get() == &animation) return;
    }
    authored_.emplace_back(animation);
}

// Also drops entries whose animation no longer exists, which keeps the list from growing with
// stale ones.
void TweenManager::unregisterAuthored(const TweenAnimation& animation) {
    std::erase_if(authored_, [&](const Ref<TweenAnimation>& ref) { return !ref || ref.get() == &animation; });
}

// Returns copies of the references, so callers don't iterate authored_ itself while the animations
// they act on may change it. Each caller tests the reference again, as an earlier call may have
// ended a later animation.
std::vector<Ref<TweenAnimation>> TweenManager::authoredWithId(const std::string& id) const {
    std::vector<Ref<TweenAnimation>> out;
    for (const Ref<TweenAnimation>& ref : authored_) {
        const TweenAnimation* a = ref.get();
        if (a && !a->marked() && a->id == id) out.push_back(ref);
    }
    return out;
}

// Records with an empty id are left out, so an empty argument gives an empty list. The shared
// pointers keep the records valid even if they are killed and swept before the caller gets to
// them.
std::vector<std::shared_ptr<TweenRecord>> TweenManager::codedWithId(const std::string& id) const {
    std::vector<std::shared_ptr<TweenRecord>> out;
    for (const std::shared_ptr<TweenRecord>& r : records_) {
        if (!r->dead() && !r->id.empty() && r->id == id) out.push_back(r);
    }
    return out;
}

void TweenManager::restartById(const std::string& id) {
    // Collected before the authored animations are touched: restarting one may make a new tween
    // with the same id, which would otherwise be restarted a second time below.
    const auto coded = codedWithId(id);
    for (const Ref<TweenAnimation>& ref : authoredWithId(id)) {
        if (TweenAnimation* a = ref.get()) a->restart();
    }
    for (const auto& r : coded) r->restart(currentFrame());
}

void TweenManager::pauseById(const std::string& id) {
    // Taken first for the same reason as in restartById(): an authored tween made by the loop
    // below must not turn up in this list as well.
    const auto coded = codedWithId(id);
    for (const Ref<TweenAnimation>& ref : authoredWithId(id)) {
        if (TweenAnimation* a = ref.get()) a->pause();
    }
    for (const auto& r : coded) r->pause();
}

void TweenManager::playById(const std::string& id) {
    // The same order again, authored tweens acting after the coded ones are gathered. Unlike
    // pause(), play() is given the current frame.
    const auto coded = codedWithId(id);
    for (const Ref<TweenAnimation>& ref : authoredWithId(id)) {
        if (TweenAnimation* a = ref.get()) a->play();
    }
    for (const auto& r : coded) r->play(currentFrame());
}

}  // namespace ot
