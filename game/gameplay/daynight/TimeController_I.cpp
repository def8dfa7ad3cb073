/*
 * Runs an in-game calendar clock with a rain cycle beside it. start builds the date from the
 * stored day and a chosen hour, sets light and exposure at once and schedules the first rain;
 * update then advances the clock, refreshes the labels, saves the day and hands over to blend. The
 * rain runs on named timers, startRain and stopRain each leading to the other, and reaches the
 * frame loop through isRaining. random_ must be seeded in awake before start draws from it.
 */
#include "game/gameplay/daynight/TimeController_I.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "platform/fx/RainEffect.h"

namespace {

using namespace std::chrono;

// The share of the way to a target covered in one step; not a number (a zero step over a zero
// scale) moves nothing.
float fraction(float dt, float over) {
    // A positive step over a zero scale is infinite, clamps to 1 and lands on the target; over a
    // negative scale it clamps to 0 and holds the value. 0.02 over 0.5 gives 0.04.
    const float f = dt / over;
    if (std::isnan(f)) return 0.0f;
    return std::clamp(f, 0.0f, 1.0f);
}

float toward(float value, float target, float f) { return value + (target - value) * f; }

bool nightHour(int hour) { return hour > 17 || hour < 6; }

std::string twelveHourText(const hh_mm_ss<milliseconds>& tod) {
    // make12 turns hour 0 into 12 and 13 into 1, so 00:05 reads 12:05 and 13:07 reads 01:07.
    return fmt::format("{:02}:{:02}", make12(tod.hours()).count(), tod.minutes().count());
}

// Sets the clock's draws apart from the engine's stream of the same seed.
constexpr std::uint64_t kWeatherStream = 0x5745415448455221ull;

}  // namespace

void TimeController_I::registerMethods(ot::ClassInfo& cls) {
    cls.method("incrementDay", &TimeController_I::incrementDay);
    cls.method("decideAndStartRainFirstTime", &TimeController_I::decideAndStartRainFirstTime);
    cls.method("decideAndStartRain", &TimeController_I::decideAndStartRain);
    cls.method("startRain", &TimeController_I::startRain);
    cls.method("stopRain", &TimeController_I::stopRain);
    cls.method("thunderEffect", &TimeController_I::thunderEffect);
}

void TimeController_I::awake() {
    instance = this;
    random_.reseed(engine().random().seed() ^ kWeatherStream);
}

void TimeController_I::start() {
    if (!engine().render().skybox()) ot::Log::warning(*this, "the scene has no sky material; no exposure is blended");
    setExposure(kDayExposure);
    ot::PreferenceStore& prefs = engine().prefs();
    int startHour = kEveningHour;
    if (prefs.getInt(kFirstTimeKey, 0) != 0) {
        startHour = random_.range(0, 10) < 4 ? kEveningHour : kMorningHour;
    } else {
        prefs.setInt(kFirstTimeKey, 1);
    }
    int storedDay = prefs.getInt(kDayKey, 1);
    // A day past the month's end (incrementDay on the 31st stores 32) cannot be built into July.
    if (storedDay < 1 || storedDay > 31) {
        ot::Log::warning(*this,
                         fmt::format("stored Day {} is not a day of July; the clock starts on day 1", storedDay));
        storedDay = 1;
    }
    const year_month_day date{year{kYear}, month{kMonth}, day{static_cast<unsigned>(storedDay)}};
    d = time_point_cast<milliseconds>(sys_days{date} + hours{startHour} + seconds{30});
    decideAndStartRainFirstTime();
    const bool dayTime = !isNight();
    if (ot::Light* light = directionalLight.get()) light->setIntensity(dayTime ? kDayLight : 0.0f);
    setExposure(dayTime ? kDayExposure : kNightExposure);
}

void TimeController_I::update() {
    // Once stopped, the labels, the stored day, the light, the exposure and the rain effect are no
    // longer touched here, while the rain timers go on.
    if (stopChecking) return;
    const float dt = engine().clock().deltaTime();
    // Milliseconds of clock time: a 0.02 s frame at multiplier 60 moves the clock by 1200 ms.
    const double step = static_cast<double>(dt) * static_cast<double>(timeMultiplyer) * 1000.0;
    // Not a number or beyond any clock (a broken multiplier) leaves the clock where it is.
    if (std::isfinite(step) && std::abs(step) < 1e15) d += milliseconds{std::llround(step)};

    // The calendar is worked out once a frame; the texts, the store and the blends share it.
    const auto midnight = floor<days>(d);
    // floor rounds down even for negative counts, which a date in year 197 has, being before 1970.
    // A plain cast rounds toward zero and would pick the following midnight, leaving a negative
    // time of day.
    const hh_mm_ss tod{d - midnight};
    const unsigned day = static_cast<unsigned>(year_month_day{midnight}.day());
    // The texts change once a clock minute: they are formatted then, and a label is written only
    // when it does not already show them.
    const long long minuteOfDay = duration_cast<minutes>(tod.to_duration()).count();
    // The day is compared too, since a jump of whole days leaves the minute equal. The initial -1
    // is no minute of a day, so the first frame formats.
    if (minuteOfDay != shownMinute_ || day != shownDay_) {
        shownMinute_ = minuteOfDay;
        shownDay_ = day;
        shownTime_ = twelveHourText(tod);
        shownDayText_ = fmt::format("Day{}", day);
    }
    auto show = [](ot::Text* t, const std::string& text) {
        if (t && t->text() != text) t->setText(text);
    };
    show(timeText.get(), shownTime_);
    if (ot::Text* t = amPmText.get()) {
        const char* amPm = is_pm(tod.hours()) ? "PM" : "AM";
        if (t->text() != amPm) t->setText(amPm);
    }
    show(dayText.get(), shownDayText_);
    engine().prefs().setInt(kDayKey, static_cast<int>(day));
    blend(dt, nightHour(static_cast<int>(tod.hours().count())));
}

// Each frame covers a share of the remaining gap, so values slow down near their target. With
// multiplier 1 and a 0.02 s frame, k of 0.5 gives 0.04 of the gap and a rainy day's 0.25 gives
// 0.08. The multiplier sits in the divisor, so a larger one makes the blend slower. At night, rain
// changes neither light nor exposure.
void TimeController_I::blend(float dt, bool night) {
    const float rainTarget = isRaining ? kRainIntensity : 0.0f;
    float lightTarget = 0.0f;
    float exposureTarget = kNightExposure;
    float k = 0.5f;
    if (!night) {
        lightTarget = isRaining ? 0.0f : kDayLight;
        exposureTarget = isRaining ? kRainyDayExposure : kDayExposure;
        k = isRaining ? 0.25f : 0.5f;
    }
    if (ot::RainEffect* rain = rscrpt.get()) {
        rain->setIntensity(toward(rain->intensity(), rainTarget, fraction(dt, timeMultiplyer * 0.25f)));
    }
    const float f = fraction(dt, timeMultiplyer * k);
    if (ot::Light* light = directionalLight.get()) light->setIntensity(toward(light->intensity(), lightTarget, f));
    if (ot::Material* sky = engine().render().skybox()) sky->setFloat(kExposure, toward(exposure(), exposureTarget, f));
}

// Stopping the clock keeps update from writing its own day over the advanced one. At 23:00 on day
// 5 the store goes to 6; at 02:00 on day 6 update has already stored 6, and it stays.
void TimeController_I::incrementDay() {
    stopChecking = true;
    if (hour() >= 7) {
        ot::PreferenceStore& prefs = engine().prefs();
        prefs.setInt(kDayKey, prefs.getInt(kDayKey, 1) + 1);
    }
}

void TimeController_I::decideAndStartRainFirstTime() {
    cancelInvoke("startRain");
    invoke("startRain", static_cast<float>(random_.range(40, 199)));
}

void TimeController_I::startRain() {
    // Called while it already rains, this begins the spell afresh instead of adding a second set
    // of timers.
    cancelInvoke("thunderEffect");
    cancelInvoke("stopRain");
    // Separate statements fix the order of these draws, which two calls inside one argument list
    // would leave open; the same seed then gives the same weather. Draws of 5 and 8 thunder after
    // 5, 13 and 21 seconds.
    const int firstThunder = random_.range(4, 7);
    const int thunderEvery = random_.range(6, 11);
    invokeRepeating("thunderEffect", static_cast<float>(firstThunder), static_cast<float>(thunderEvery));
    isRaining = true;
    invoke("stopRain", static_cast<float>(random_.range(100, 199)));
}

void TimeController_I::thunderEffect() {
    if (GameEvent* thunder = thunderStormEvent.get()) {
        thunder->Raise();
    } else {
        ot::Log::warning(*this, "thunderStormEvent is not set; the thunder is not heard");
    }
}

void TimeController_I::stopRain() {
    cancelInvoke("thunderEffect");
    cancelInvoke("stopRain");
    isRaining = false;
    decideAndStartRain();
}

void TimeController_I::decideAndStartRain() {
    cancelInvoke("startRain");
    invoke("startRain", static_cast<float>(random_.range(100, 249)));
}

// Worked out from d at each call, not from the cached label values, so start can ask for it before
// the first update.
int TimeController_I::hour() const {
    const hh_mm_ss tod{d - floor<days>(d)};
    return static_cast<int>(tod.hours().count());
}

unsigned TimeController_I::dayOfMonth() const { return static_cast<unsigned>(year_month_day{floor<days>(d)}.day()); }

std::string TimeController_I::clockText() const { return twelveHourText(hh_mm_ss{d - floor<days>(d)}); }

std::string TimeController_I::amPmTextOf() const {
    const hh_mm_ss tod{d - floor<days>(d)};
    return is_pm(tod.hours()) ? "PM" : "AM";
}

bool TimeController_I::isNight() const { return nightHour(hour()); }

float TimeController_I::exposure() const {
    const ot::Material* sky = engine().render().skybox();
    return sky ? sky->getFloat(kExposure) : 0.0f;
}

void TimeController_I::setExposure(float value) {
    if (ot::Material* sky = engine().render().skybox()) sky->setFloat(kExposure, value);
}

void TimeController_I::describeScreen(std::vector<std::string>& lines) const {
    std::string line =
        fmt::format("{}, exposure {}", isNight() ? "night" : "day", ot::NumberText::shortest(exposure()));
    line += isRaining ? ", raining" : ", dry";
    if (stopChecking) line += ", clock stopped";
    lines.push_back(std::move(line));
}
