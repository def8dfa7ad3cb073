#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace ot {

// A short shake of the camera it sits beside: each `shake` starts it over, and the follow camera
// adds `offset()` to the pose it computes, so the shake never drifts the camera away from its
// target. The offset is a decaying wobble in the camera's own right and up axes, driven by game
// time, so it is the same for the same frames and freezes while the game is paused.
class CameraShake : public Component {
    OT_CLASS(CameraShake, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // Largest offset, in metres, at the start of a shake.
    float amplitude = 0.15f;
    // Wobbles per second.
    float frequency = 14.0f;
    // Seconds a shake lasts.
    float duration = 0.3f;

    // Starts a shake of `duration` seconds (scene wiring: a feedback's play).
    void shake();
    // Starts a shake of the given length; 0 or less, or not a number, is refused with a log line.
    void shakeFor(float seconds);
    void stopShake() { shaking_ = false; }

    bool isShaking() const;
    int shakeCount() const { return shakeCount_; }
    // The offset now, in the camera's local axes; zero when not shaking or switched off.
    Vector3 offset() const;

private:
    double elapsed() const;

    bool shaking_ = false;
    int shakeCount_ = 0;
    float length_ = 0.0f;
    std::int64_t startedAt_ = 0;
};

}  // namespace ot
