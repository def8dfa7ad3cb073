#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "game/events/GameEvent.h"

namespace ot {
class Light;
class RainEffect;
class Text;
}  // namespace ot

// The open world's clock and weather: an in-game date and time running with game time at
// `timeMultiplyer` clock seconds a second, shown on the HUD, its day of the month saved; the sun
// light, the sky's exposure and the rain blended toward day, night and rain targets; dry spells
// and rain taking turns on timers, with thunder while it rains.
class TimeController_I : public ot::Component, public ot::Inspectable {
    OT_CLASS(TimeController_I, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr const char* kFirstTimeKey = "isFirstTime";
    static constexpr const char* kDayKey = "Day";
    static constexpr const char* kExposure = "_Exposure";
    static constexpr int kYear = 197;
    static constexpr unsigned kMonth = 7;
    static constexpr int kEveningHour = 19;
    static constexpr int kMorningHour = 8;
    static constexpr float kDayLight = 1.4f;
    static constexpr float kDayExposure = 0.6f;
    static constexpr float kNightExposure = 0.1f;
    static constexpr float kRainyDayExposure = 0.35f;
    static constexpr float kRainIntensity = 0.5f;

    // The clock of the loaded scene; reads as empty once it is gone.
    static inline ot::Ref<TimeController_I> instance;

    ot::Ref<ot::Text> timeText;
    ot::Ref<ot::Text> amPmText;
    ot::Ref<ot::Text> dayText;
    float timeMultiplyer = 1.0f;
    ot::Ref<ot::Light> directionalLight;
    ot::Ref<GameEvent> thunderStormEvent;
    ot::Ref<ot::RainEffect> rscrpt;
    bool isRaining = false;
    DateTime d{};
    bool stopChecking = false;

    // Stops the clock for the rest of the scene and, from 07:00 on, advances the stored day.
    void incrementDay();
    void decideAndStartRainFirstTime();
    void decideAndStartRain();
    void startRain();
    void stopRain();
    void thunderEffect();

    // The clock's hour of the day (0 to 23) and day of the month.
    int hour() const;
    unsigned dayOfMonth() const;
    // "hh:mm" on the 12-hour dial, and "AM" or "PM".
    std::string clockText() const;
    std::string amPmTextOf() const;
    bool isNight() const;
    // The sky's exposure, or 0 when the scene has no sky.
    float exposure() const;
    // The clock's own generator for the start hour and the rain, seeded from the engine's seed
    // when the clock is created: drawn on the engine's one generator, the weather would shift
    // every later draw of the town (a fight's luck with it).
    ot::Random& clockRandom() { return random_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void setExposure(float value);
    void blend(float dt, bool night);

    ot::Random random_;
    // The label texts of the clock minute last formatted.
    long long shownMinute_ = -1;
    unsigned shownDay_ = 0;
    std::string shownTime_;
    std::string shownDayText_;
};
