#pragma once

#include <cstdint>

namespace ot {

enum class TimeBase { Game, Real };

// The engine's clocks, in integer microseconds so that long runs never drift.
class Clock {
public:
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    static std::int64_t toMicros(double seconds);
    static double toSeconds(std::int64_t micros) { return static_cast<double>(micros) / kMicrosPerSecond; }

    // Starts a frame: the time scale is read once here and holds for the whole frame.
    void advance(std::int64_t realDeltaMicros);
    // The next frame's length at a fixed rate, taken from the frame count rather than summed from a rounded
    // frame time: N frames at F per second always make N/F seconds, to the microsecond.
    std::int64_t fixedRateDeltaMicros(int framesPerSecond) const;

    std::int64_t realMicros() const { return realMicros_; }
    std::int64_t gameMicros() const { return gameMicros_; }
    std::int64_t now(TimeBase base) const { return base == TimeBase::Game ? gameMicros_ : realMicros_; }
    std::int64_t deltaMicros() const { return deltaMicros_; }
    std::int64_t unscaledDeltaMicros() const { return unscaledDeltaMicros_; }

    float time() const { return static_cast<float>(toSeconds(gameMicros_)); }
    float realtimeSinceStartup() const { return static_cast<float>(toSeconds(realMicros_)); }
    float deltaTime() const { return static_cast<float>(toSeconds(deltaMicros_)); }
    float unscaledDeltaTime() const { return static_cast<float>(toSeconds(unscaledDeltaMicros_)); }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // Takes effect at the start of the next frame; negative values are taken as 0.
    void setTimeScale(float scale);

private:
    std::int64_t realMicros_ = 0;
    std::int64_t gameMicros_ = 0;
    std::int64_t deltaMicros_ = 0;
    std::int64_t unscaledDeltaMicros_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace ot
