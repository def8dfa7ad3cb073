#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/gameplay/daynight/TimeController_I.h"
#include "platform/fx/RainEffect.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The baseline: an engine frame with nothing in the world but the clock's object, switched off.
void BM_DayNightBaselineFrame(benchmark::State& state) {
    ot::Engine engine;
    engine.createObject("TimeController").addComponent<TimeController_I>().setEnabled(false);
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_DayNightBaselineFrame);

// The clock's frame: the date step, the two formats and the day label, one store write, three
// blends (with rain, so every value moves).
void BM_TimeControllerFrame(benchmark::State& state) {
    ot::Engine engine;
    engine.render().setSkybox(ot::Material("Skybox"));
    auto& clock = engine.createObject("TimeController").addComponent<TimeController_I>();
    clock.timeText = &engine.createObject("TimeText").addComponent<ot::Text>();
    clock.amPmText = &engine.createObject("AmPmText").addComponent<ot::Text>();
    clock.dayText = &engine.createObject("DayText").addComponent<ot::Text>();
    clock.directionalLight = &engine.createObject("Sun").addComponent<ot::Light>();
    clock.rscrpt = &engine.createObject("Rain").addComponent<ot::RainEffect>();
    clock.timeMultiplyer = 60.0f;
    engine.step(kFrame);
    clock.isRaining = true;
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_TimeControllerFrame);

}  // namespace
