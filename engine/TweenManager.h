#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ot {

class Camera;
class Component;
class Engine;
class GameObject;
class Image;
class Object;
class Slider;
class Transform;
class TweenAnimation;
class TweenProperty;
class TweenRecord;

// Running tweens, advanced once per frame after delayed calls and routines.
//
// A tween reads its start value when it starts (after its delay) and writes its property on every
// step. It gets no time in the frame it is made: one made during a frame starts from where its
// property stands then and covers its duration from that moment, like a delayed call. Tweens
// step in the order they were made, so of two tweens on one property the one made later writes
// last and wins. A tween stops silently, without its completion callback, once the object it acts
// on is destroyed. Game-time tweens wait while the time scale is 0; real-time ones run on.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The ease of every tween made from now on unless it sets its own.
    Ease defaultEase = Ease::OutQuad;

    void step(Engine& engine);

    // ---- making tweens ----------------------------------------------------------------------
    Tween move(Transform& transform, const Vector3& worldPosition, float duration);
    Tween moveLocal(Transform& transform, const Vector3& localPosition, float duration);
    // Turns to face `worldPoint` (as seen from where the object is when the tween starts).
    Tween lookAt(Transform& transform, const Vector3& worldPoint, float duration, const Vector3& up = Vector3::up());
    Tween rotate(Transform& transform, const Vector3& worldEulerDegrees, float duration);
    Tween scale(Transform& transform, const Vector3& localScale, float duration);
    Tween scale(Transform& transform, float uniformScale, float duration);
    Tween scaleX(Transform& transform, float x, float duration);
    Tween fillAmount(Image& image, float fill, float duration);
    Tween sliderValue(Slider& slider, float value, float duration);
    Tween fieldOfView(Camera& camera, float degrees, float duration);
    // Any float: read through `getter` when it starts, written through `setter`. With a
    // `target`, the tween ends with it and can be killed through it.
    Tween to(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
             Object* target = nullptr);
    Tween fromTo(float from, float to, float duration, std::function<void(float)> setter, Object* target = nullptr);

    // ---- ending tweens ----------------------------------------------------------------------
    // Every tween acting on `target` (a component, an object, or the target of `to`); returns
    // how many. With `complete` each jumps to its end and runs its callback.
    int kill(const Object& target, bool complete = false);
    // The tweens on a transform (move, look-at, rotate, scale).
    int kill(const Transform& transform, bool complete = false);
    int killById(const std::string& id, bool complete = false);
    void killAll(bool complete = false);
    bool isTweening(const Object& target) const;
    bool isTweening(const Transform& transform) const;
    // Tweens still held (running, paused or kept at their end).
    std::size_t activeCount() const;

    // ---- tweens by id -----------------------------------------------------------------------
    // Every authored tween (TweenAnimation of an object that has been active) and every tween
    // given that id; an authored tween not made yet is made here.
    void restartById(const std::string& id);
    void pauseById(const std::string& id);
    void playById(const std::string& id);

    void registerAuthored(TweenAnimation& animation);
    void unregisterAuthored(const TweenAnimation& animation);

    // The frame in which tweens made now get no time.
    std::uint64_t currentFrame() const;

private:
    Tween add(std::unique_ptr<TweenProperty> property, float duration, Object* target, Component* component,
              GameObject* owner);
    Tween addOnTransform(Transform& transform, std::unique_ptr<TweenProperty> property, float duration);
    void bind(Engine* engine) const;
    template <class F>
    int killMatching(F&& matches, bool complete);
    std::vector<Ref<TweenAnimation>> authoredWithId(const std::string& id) const;
    std::vector<std::shared_ptr<TweenRecord>> codedWithId(const std::string& id) const;

    // Known from the first tween on an object, or the first frame step.
    mutable Engine* engine_ = nullptr;
    std::vector<std::shared_ptr<TweenRecord>> records_;
    std::vector<Ref<TweenAnimation>> authored_;
};

}  // namespace ot
