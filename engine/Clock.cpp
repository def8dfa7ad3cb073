#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace ot {

std::int64_t Clock::toMicros(double seconds) {
    // Far beyond any run, yet far enough from the integer limits that adding it to a time never overflows.
    constexpr double kLimit = 1e15;
    const double micros = seconds * kMicrosPerSecond;
    if (std::isnan(micros)) return 0;
    return static_cast<std::int64_t>(std::llround(std::clamp(micros, -kLimit, kLimit)));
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
    return (frame + 1) * kMicrosPerSecond / rate - frame * kMicrosPerSecond / rate;
}

void Clock::setTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::warning("Time scale below 0 taken as 0");
        scale = 0.0f;
    }
    timeScale_ = scale;
}

}  // namespace ot
