#include "platform/fx/CameraShake.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

void CameraShake::registerMethods(ClassInfo& cls) {
    cls.method("shake", &CameraShake::shake);
    cls.method("shakeFor", &CameraShake::shakeFor);
    cls.method("stopShake", &CameraShake::stopShake);
}

void CameraShake::shake() { shakeFor(duration); }

void CameraShake::shakeFor(float seconds) {
    if (!(seconds > 0.0f) || std::isinf(seconds)) {
        Log::error(*this, fmt::format("a shake must last more than 0 seconds; {} refused", seconds));
        return;
    }
    shaking_ = true;
    ++shakeCount_;
    length_ = seconds;
    startedAt_ = engine().clock().gameMicros();
}

double CameraShake::elapsed() const { return Clock::toSeconds(engine().clock().gameMicros() - startedAt_); }

bool CameraShake::isShaking() const { return shaking_ && isActiveAndEnabled() && elapsed() < length_; }

Vector3 CameraShake::offset() const {
    if (!isShaking()) return Vector3::zero();
    const double t = elapsed();
    const double fade = 1.0 - t / length_;
    // Two frequencies a little apart, a quarter turn out of phase, so the wobble is never still
    // on a line and is already off centre in the shake's first frame.
    const double phase = kTwoPi * frequency * t;
    const auto x = static_cast<float>(amplitude * fade * std::cos(phase));
    const auto y = static_cast<float>(amplitude * fade * std::sin(phase * 1.37));
    return {x, y, 0.0f};
}

}  // namespace ot
