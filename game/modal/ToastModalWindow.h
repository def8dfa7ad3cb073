#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "game/modal/ModalWindow.h"

// A window that closes itself `Delay` seconds of game time after it is shown.
class ToastModalWindow : public ModalWindow<ToastModalWindow> {
    OT_CLASS(ToastModalWindow, ModalWindow<ToastModalWindow>)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kDefaultDelay = 3.0f;

    // Set in the template.
    ot::Ref<ot::Image> iconImage;

    ToastModalWindow* SetIcon(const std::string& sprite);
    ToastModalWindow* SetDelay(float seconds);
    float Delay() const { return delay; }
    // A delay of 0 or less leaves the toast open until something else closes it.
    ToastModalWindow* Show() override;
    void CloseThis();

    // Until the earliest close that Show scheduled; negative when the toast does not close by itself.
    float toastSecondsLeft() const;

protected:
    void describeState(std::vector<std::string>& state) const override;

private:
    float delay = kDefaultDelay;
    std::optional<std::int64_t> closeDueMicros_;
};
