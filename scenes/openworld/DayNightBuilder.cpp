#include "scenes/openworld/DayNightBuilder.h"

#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/daynight/TimeController_I.h"
#include "platform/fx/RainEffect.h"
#include "scenes/SceneChannels.h"

namespace {

// One clock minute a second: a whole day in 24 minutes of play, an evening's dusk in about
// half a minute.
constexpr float kTownTimeMultiplyer = 60.0f;
constexpr float kFlashSeconds = 0.3f;

}  // namespace

void buildDayNight(ot::Engine& engine) {
    engine.render().setSkybox(ot::Material("Skybox"));

    ot::GameObject& sun = engine.createObject("DirectionalLight");
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.addComponent<ot::Light>();
    auto& rain = engine.createObject("Rain").addComponent<ot::RainEffect>();

    GameEvent& thunder = SceneChannels::channel(engine, "thunderStormEvent");
    // Each thunder flashes the sky. (A sound here would keep a record of every play, which a
    // steady frame cannot afford.)
    ot::GameObject& lightning = engine.createObject("Lightning");
    auto& flash = lightning.addComponent<ot::ParticleSystem>();
    flash.playOnAwake = false;
    flash.loop = false;
    flash.duration = kFlashSeconds;
    SceneChannels::listen(lightning, thunder).toInvokeOnRaise.wire(flash, "play");

    ot::GameObject& panel = engine.createObject("ClockPanel");
    auto& clock = engine.createObject("TimeController").addComponent<TimeController_I>();
    clock.timeText = &ot::Widgets::label(engine, "TimeText", panel);
    clock.amPmText = &ot::Widgets::label(engine, "AmPmText", panel);
    clock.dayText = &ot::Widgets::label(engine, "DayText", panel);
    clock.timeMultiplyer = kTownTimeMultiplyer;
    clock.directionalLight = &light;
    clock.thunderStormEvent = &thunder;
    clock.rscrpt = &rain;
}
