/*
 * Takes one form from Loaded through OnScreen to Dismissed. show checks and queues, appear
 * registers the form with the service, and dismiss reports the answer and queues the callback. The
 * queued steps that act on the form hold it weakly, so they do not keep it alive.
 */
#include "platform/consent/ConsentForm.h"

#include "platform/consent/ConsentService.h"

namespace ot {

ConsentForm::ConsentForm(std::weak_ptr<ConsentService> service) : service_(std::move(service)) {}

void ConsentForm::show(DismissCallback onDismissed) {
    std::shared_ptr<ConsentService> service = service_.lock();
    if (!service) return;
    service->countShow();
    // The first error found wins: the configured one, then 2, then 3. A refusal leaves state_
    // alone, so a form refused with 3 can still be shown later.
    std::optional<FormError> error = service->settings().showError;
    if (!error && state_ != State::Loaded) error = FormError{2, "The form has already been used."};
    if (!error && service->formOnScreen()) error = FormError{3, "Another consent form is on screen."};
    if (error) {
        service->timeline().after(0.0, [onDismissed = std::move(onDismissed), error] {
            if (onDismissed) onDismissed(error);
        });
        return;
    }
    state_ = State::OnScreen;
    onDismissed_ = std::move(onDismissed);
    std::weak_ptr<ConsentForm> weak = weak_from_this();
    service->timeline().after(0.0, [weak] {
        if (auto self = weak.lock()) self->appear();
    });
}

void ConsentForm::appear() {
    std::shared_ptr<ConsentService> service = service_.lock();
    if (!service || state_ != State::OnScreen) return;
    service->formShown(shared_from_this());
    const double open = service->settings().formOpenSeconds;
    // A negative time leaves the form up until the user answers.
    if (open < 0.0) return;
    std::weak_ptr<ConsentForm> weak = weak_from_this();
    service->timeline().after(open, [weak] {
        if (auto self = weak.lock()) self->dismiss(false);
    });
}

void ConsentForm::dismiss(bool consented) {
    std::shared_ptr<ConsentService> service = service_.lock();
    // The first answer counts: with 5 seconds set and a tap at 2, the timer's call at 5 returns
    // here.
    if (!service || state_ != State::OnScreen) return;
    state_ = State::Dismissed;
    service->formDismissed(*this, consented);
    service->timeline().after(0.0, [onDismissed = std::exchange(onDismissed_, nullptr)] {
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace ot
