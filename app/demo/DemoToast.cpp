/*
 * Showing stores the texts and restarts the countdown; update lowers it by the clock's delta and
 * hides the object at zero.
 */
#include "app/demo/DemoToast.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace ot {

void DemoToast::show(const std::string& header, const std::string& body, float seconds) {
    header_ = header;
    body_ = body;
    secondsLeft_ = seconds;
    if (headerText) headerText->setText(header);
    if (bodyText) bodyText->setText(body);
    gameObject().setActive(true);
}

void DemoToast::update() {
    secondsLeft_ -= engine().clock().deltaTime();
    if (secondsLeft_ <= 0.0f) {
        // Clamped so that toastSecondsLeft never reports a negative time.
        secondsLeft_ = 0.0f;
        gameObject().setActive(false);
    }
}

}  // namespace ot
