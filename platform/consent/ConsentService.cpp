/*
 * Plays a consent service whose answers come from settings_ and arrive through timeline_. An
 * update has to succeed with a form available before loadForm yields one. Showing that form leads
 * to formShown, and a tap or the form's own timer leads to formDismissed, which settles the
 * status. Queued answers hold the service weakly and do nothing once it is gone.
 */
#include "platform/consent/ConsentService.h"

#include "engine/Engine.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentFormOverlay.h"
#include "platform/services/ServiceSlot.h"

namespace ot {

ConsentService::ConsentService(Engine& engine) : engine_(engine), timeline_(engine) {}

ConsentService::~ConsentService() = default;

ConsentService& ConsentService::of(Engine& engine) { return serviceOf<ConsentService>(engine, "ConsentService"); }

void ConsentService::update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
    ++updates_;
    lastParameters_ = parameters;
    std::weak_ptr<ConsentService> weak = weak_from_this();
    timeline_.after(settings_.latencySeconds, [weak, onUpdated = std::move(onUpdated)] {
        std::shared_ptr<ConsentService> self = weak.lock();
        if (!self) return;
        // Read when the answer arrives, not at the call, so a setting changed during the latency
        // counts. An error leaves the previous status and form availability in place.
        const std::optional<FormError> error = self->settings_.updateError;
        if (!error) {
            self->status_ = self->settings_.statusAfterUpdate;
            self->formAvailable_ = self->settings_.formAvailable;
        }
        if (onUpdated) onUpdated(error);
    });
}

void ConsentService::loadForm(LoadCallback onLoaded) {
    ++formLoads_;
    std::weak_ptr<ConsentService> weak = weak_from_this();
    timeline_.after(settings_.latencySeconds, [weak, onLoaded = std::move(onLoaded)] {
        std::shared_ptr<ConsentService> self = weak.lock();
        if (!self || !onLoaded) return;
        std::optional<FormError> error = self->settings_.loadError;
        if (!error && !self->formAvailable_) error = FormError{1, "No consent form is available."};
        if (error) return onLoaded(nullptr, error);
        onLoaded(std::make_shared<ConsentForm>(weak), std::nullopt);
    });
}

void ConsentService::formShown(const std::shared_ptr<ConsentForm>& form) {
    onScreen_ = form;
    if (!overlay_ && !engine_.quitting())
        overlay_ = Ref<GameObject>(ConsentFormOverlay::create(engine_, weak_from_this()));
}

void ConsentService::formDismissed(const ConsentForm& form, bool consented) {
    // Only the form on screen may end the overlay and change the status.
    if (onScreen_.get() != &form) return;
    onScreen_.reset();
    if (GameObject* overlay = overlay_.get()) engine_.destroy(overlay);
    overlay_.reset();
    if (consented) {
        status_ = ConsentStatus::Obtained;
    } else if (!settings_.statusAfterClose.empty()) {
        // Each close without consent uses up one configured status: with Unknown and Obtained
        // queued, the first close gives Unknown, the second Obtained, and a third changes nothing.
        status_ = settings_.statusAfterClose.front();
        settings_.statusAfterClose.pop_front();
    }
}

void ConsentService::tapConsent() {
    // The local copy keeps the form alive: formDismissed resets onScreen_, which may be the last
    // other owner, while dismiss still has its callback to queue.
    if (std::shared_ptr<ConsentForm> form = onScreen_) form->dismiss(true);
}

void ConsentService::tapClose() {
    if (std::shared_ptr<ConsentForm> form = onScreen_) form->dismiss(false);
}

}  // namespace ot
