#include "game/gameplay/hud/FPSDisplay.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace {

// Digits written out up to seven places before the point, as the device's default number text
// does for a single-precision value; only beyond that (or very near 0) an exponent.
constexpr float kPlainBelow = 1e7f;
constexpr float kPlainFrom = 1e-5f;

// "1e+07" as the device writes it: "1E+07".
std::string deviceExponent(std::string text) {
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    text[e] = 'E';
    const std::size_t digitsAt = e + 2;
    if (text.size() - digitsAt < 2) text.insert(digitsAt, "0");
    return text;
}

}  // namespace

std::string FPSDisplay::formatRate(float rate) {
    char buf[64];
    const float size = std::fabs(rate);
    const bool plain = rate == 0.0f || (size >= kPlainFrom && size < kPlainBelow) || !std::isfinite(rate);
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buf, buf + sizeof buf, rate, format);
    return deviceExponent(std::string(buf, result.ptr));
}

void FPSDisplay::start() { startRoutine(refreshForever()); }

ot::Routine FPSDisplay::refreshForever() {
    for (;;) {
        refresh();
        co_await ot::gameSeconds(kRefreshSeconds);
    }
}

void FPSDisplay::refresh() {
    const float frameSeconds = engine().clock().unscaledDeltaTime();
    // A frame of no length has no rate: the last read-out stands.
    if (!(frameSeconds > 0.0f)) return;
    count = 1.0f / frameSeconds;
    ot::Text* label = fpsDisplayText.get();
    if (!label) return;
    label->setText("FPS: " + formatRate(count));
    label->color = count < kRedBelow ? ot::Color::red() : ot::Color::green();
}
