#include "engine/Clock.h"

#include <cmath>

#include "engine/Log.h"

namespace ot {

std::int64_t Clock::toMicros(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond));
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

void Clock::setTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::warning("Time scale below 0 taken as 0");
        scale = 0.0f;
    }
    timeScale_ = scale;
}

}  // namespace ot
