/*
 * An endless routine, launched by start, takes a reading and then sleeps.
 */
#include "game/gameplay/hud/FPSDisplay.h"

#include "engine/Engine.h"
#include "engine/NumberText.h"
#include "engine/ui/Text.h"

void FPSDisplay::start() { startRoutine(refreshForever()); }

ot::Routine FPSDisplay::refreshForever() {
    for (;;) {
        refresh();
        co_await ot::gameSeconds(kRefreshSeconds);
    }
}

void FPSDisplay::refresh() {
    // Unscaled time keeps slow motion out of the reading, although the wait between readings
    // follows game time.
    const float frameSeconds = engine().clock().unscaledDeltaTime();
    // A frame of no length has no rate: the last read-out stands.
    if (!(frameSeconds > 0.0f)) return;
    // A frame of 0.02 seconds reads as 50.
    count = 1.0f / frameSeconds;
    ot::Text* label = fpsDisplayText.get();
    if (!label) return;
    label->setText("FPS: " + ot::NumberText::shortest(count));
    label->color = count < kRedBelow ? ot::Color::red() : ot::Color::green();
}
