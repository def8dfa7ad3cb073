#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ToastView.h"

namespace ot {

class Text;

// A toast that shows on its own object and hides it again once its time is up (game time).
class DemoToast : public Component, public ToastView {
    OT_CLASS(DemoToast, Component)

public:
    Ref<Text> headerText;
    Ref<Text> bodyText;

    void show(const std::string& header, const std::string& body, float seconds);

    std::string toastHeader() const override { return header_; }
    std::string toastBody() const override { return body_; }
    float toastSecondsLeft() const override { return secondsLeft_; }

protected:
    void update() override;

private:
    std::string header_;
    std::string body_;
    float secondsLeft_ = 0.0f;
};

}  // namespace ot
