/*
 * Turns seconds into whole microseconds and moves the real and game clocks forward together, one
 * frame per advance. The scale last accepted by setTimeScale is applied to the game delta alone,
 * so at scale 0 game time stands still while real time and the frame count go on.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/NumberGuard.h"

namespace ot {

std::int64_t Clock::toMicros(double seconds) {
    // std::clamp would pass NaN through, and rounding NaN to an integer gives no defined result.
    if (std::isnan(seconds)) return 0;
    return static_cast<std::int64_t>(std::llround(std::clamp(seconds, -kMaxSeconds, kMaxSeconds) * kMicrosPerSecond));
}

std::int64_t Clock::durationMicros(double seconds, std::string_view what) {
    return toMicros(NumberGuard::clamp(seconds, 0.0, kMaxSeconds, 0.0, what));
}

void Clock::advance(std::int64_t realDeltaMicros) {
    if (realDeltaMicros < 0) realDeltaMicros = 0;
    const double scale = timeScale_;
    unscaledDeltaMicros_ = realDeltaMicros;
    deltaMicros_ = static_cast<std::int64_t>(std::llround(static_cast<double>(realDeltaMicros) * scale));
    realMicros_ += realDeltaMicros;
    gameMicros_ += deltaMicros_;
    ++frameCount_;
}

std::int64_t Clock::fixedRateDeltaMicros(int framesPerSecond) const {
    const auto rate = static_cast<std::int64_t>(std::max(framesPerSecond, 1));
    const auto frame = static_cast<std::int64_t>(frameCount_);
    // At 60 frames per second the first three frames get 16666, 16667 and 16667, together exactly
    // 50000.
    return (frame + 1) * kMicrosPerSecond / rate - frame * kMicrosPerSecond / rate;
}

void Clock::setTimeScale(float scale) {
    if (std::isnan(scale)) {
        Log::warning("Time scale is not a number; kept at " + std::to_string(timeScale_));
        return;
    }
    if (scale < 0.0f) {
        Log::warning("Time scale below 0 taken as 0");
        scale = 0.0f;
    }
    timeScale_ = NumberGuard::clamp(scale, 0.0f, kMaxTimeScale, timeScale_, "Time scale");
}

}  // namespace ot
