/*
 * Shows a toast and schedules its close in game time, keeping the due moment so that the seconds
 * left can be reported. SetDelay affects only a later Show.
 */
#include "game/modal/ToastModalWindow.h"

#include <fmt/format.h>

#include <algorithm>

void ToastModalWindow::registerMethods(ot::ClassInfo& cls) {
    cls.method("SetDelay", &ToastModalWindow::SetDelay);
    cls.method("CloseThis", &ToastModalWindow::CloseThis);
}

ToastModalWindow* ToastModalWindow::SetIcon(const std::string& sprite) {
    if (ot::Image* icon = iconImage.get()) icon->setSprite(sprite);
    return Instance.get();
}

ToastModalWindow* ToastModalWindow::SetDelay(float seconds) {
    delay = seconds;
    return Instance.get();
}

ToastModalWindow* ToastModalWindow::Show() {
    ModalWindow::Show();
    if (delay > 0.0f) {
        invoke("Close", delay);
        const std::int64_t due = engine().clock().gameMicros() + ot::Clock::toMicros(delay);
        // Each Show adds another scheduled close, and the first one due wins: shown at 10 s with
        // delay 5 and again at 11 s with delay 2, the due time becomes 13 s, not 15.
        closeDueMicros_ = closeDueMicros_ ? std::min(*closeDueMicros_, due) : due;
    }
    return Instance.get();
}

void ToastModalWindow::CloseThis() { Close(); }

float ToastModalWindow::toastSecondsLeft() const {
    if (!closeDueMicros_) return -1.0f;
    // Clamped to 0, so an overdue close is not mistaken for the negative "does not close" answer.
    const std::int64_t left = std::max<std::int64_t>(0, *closeDueMicros_ - engine().clock().gameMicros());
    return static_cast<float>(ot::Clock::toSeconds(left));
}

void ToastModalWindow::describeState(std::vector<std::string>& state) const {
    if (iconImage && !iconImage->sprite.empty()) state.push_back("icon " + iconImage->sprite);
    const float left = toastSecondsLeft();
    if (left < 0.0f) {
        state.push_back("stays until closed");
        return;
    }
    state.push_back(fmt::format("closes in {:.1f} s", left));
}
