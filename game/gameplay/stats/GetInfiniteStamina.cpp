/*
 * Trades a watched ad for a spell of infinite horse sprint. The request goes out to the ad shower,
 * and the grant comes in separately through the reward method, which turns the sprint on, swaps
 * the ad button for the countdown text and arms the timer. From then on the per-frame update
 * counts down, and once the time is used up it undoes all of that. The timer flag decides whether
 * update does anything.
 */
#include "game/gameplay/stats/GetInfiniteStamina.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/AdsShower_I.h"

namespace {

// Written into the caller's buffer: the countdown rewrites its text every frame without allocating.
std::string_view formatTime(float t, std::array<char, 24>& buffer) {
    // The added second makes a part second read as a whole one: 29.98 s left gives 30.98 and shows
    // 00:30, 0.4 s left shows 00:01.
    const float shown = t + 1.0f;
    long minutes = 0;
    long seconds = 0;
    // Converting a non-finite float to long is undefined, so NaN and infinity show 00:00, as do
    // zero and below.
    if (std::isfinite(shown) && shown > 0.0f) {
        minutes = static_cast<long>(std::floor(shown / 60.0f));
        seconds = static_cast<long>(std::floor(std::fmod(shown, 60.0f)));
    }
    const int n = std::snprintf(buffer.data(), buffer.size(), "%02ld:%02ld", minutes, seconds);
    // snprintf returns the length it wanted, which may exceed the buffer, or a negative value on
    // failure; the clamp keeps the view within 0 to 23 characters.
    return {buffer.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(buffer.size()) - 1))};
}

}  // namespace

void GetInfiniteStamina::registerMethods(ot::ClassInfo& cls) {
    cls.method("watchAdToGetInfiniteStamina", &GetInfiniteStamina::watchAdToGetInfiniteStamina);
    cls.method("giveInfiniteStaminaReward", &GetInfiniteStamina::giveInfiniteStaminaReward);
}

void GetInfiniteStamina::awake() { instance = this; }

// No countdown runs before the first grant: it would end, two minutes in, in nothing but a log line.
void GetInfiniteStamina::start() {
    // The field is initialised to true, so update would count down from 120 s if this were not
    // cleared.
    timerIsRunning = false;
    resetThings();
}

void GetInfiniteStamina::setInfiniteSprint(bool on) {
    if (PlayerHorseStaminaController* stamina = PlayerHorseStaminaController::instance.get()) {
        stamina->infiniteSprint = on;
    } else if (on) {
        ot::Log::warning(*this, "no PlayerHorseStaminaController; the infinite sprint has no horse");
    }
}

void GetInfiniteStamina::resetThings() {
    setInfiniteSprint(false);
    if (ot::GameObject* button = adButton.get()) button->setActive(true);
    if (ot::Text* text = timerText.get()) text->gameObject().setActive(false);
}

void GetInfiniteStamina::watchAdToGetInfiniteStamina() {
    if (AdsShower_I* ads = AdsShower_I::instance.get()) {
        ads->showRewaredAdToGetInfiniteStamina();
    } else {
        ot::Log::warning(*this, "no AdsShower_I; no ad for the infinite sprint");
    }
}

void GetInfiniteStamina::giveInfiniteStaminaReward() {
    setInfiniteSprint(true);
    if (ot::GameObject* button = adButton.get()) button->setActive(false);
    if (ot::Text* text = timerText.get()) text->gameObject().setActive(true);
    timerIsRunning = true;
    timeRemaining = totalTimeForInfiniteStamina;
}

void GetInfiniteStamina::update() {
    if (!timerIsRunning) return;
    // The frame that crosses zero still draws, -0.01 giving 00:00; the reset comes on the next
    // update.
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine().clock().deltaTime();
        if (ot::Text* text = timerText.get()) {
            std::array<char, 24> buffer{};
            const std::string_view shown = formatTime(timeRemaining, buffer);
            if (text->text() != shown) text->setText(std::string(shown));
        }
    } else {
        ot::Log::info(*this, "Time has run out!");
        timeRemaining = 0.0f;
        timerIsRunning = false;
        resetThings();
    }
}

std::string GetInfiniteStamina::timeText(float t) {
    std::array<char, 24> buffer{};
    return std::string(formatTime(t, buffer));
}

void GetInfiniteStamina::describeScreen(std::vector<std::string>& lines) const {
    const ot::Text* text = timerText.get();
    if (text && text->gameObject().activeSelf()) {
        lines.push_back("infinite sprint " + timeText(timeRemaining));
    } else {
        lines.push_back("infinite sprint offered");
    }
}
