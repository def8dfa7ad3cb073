/*
 * Shows the frame rate on a text label: a routine begun in start waits kRefreshSeconds of game
 * time between readings, and each reading covers the latest frame alone.
 */
#include "game/gameplay/FPSDisplay.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

void FPSDisplay::registerMethods(ot::ClassInfo&) {}

std::string FPSDisplay::formatRate(float rate) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, rate);
    return std::string(buf, result.ptr);
}

void FPSDisplay::start() { startRoutine(refreshForever()); }

ot::Routine FPSDisplay::refreshForever() {
    for (;;) {
        refresh();
        co_await ot::gameSeconds(kRefreshSeconds);
    }
}

void FPSDisplay::refresh() {
    // Unscaled time keeps slow motion out of the rate: a 0.02 s frame reads as 50.
    const float frameSeconds = engine().clock().unscaledDeltaTime();
    // A frame of no length has no rate: the last read-out stands.
    if (!(frameSeconds > 0.0f)) return;
    count = 1.0f / frameSeconds;
    ot::Text* label = fpsDisplayText.get();
    if (!label) return;
    label->setText("FPS: " + formatRate(count));
    label->color = count < kRedBelow ? ot::Color::red() : ot::Color::green();
}
