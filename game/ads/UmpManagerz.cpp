/*
 * Runs the consent flow as a chain of callbacks: start() requests an update, an available form is
 * loaded, and it is shown if consent is required. Dismissing the form without an error loads the
 * next one, which closes the loop; it ends on an error, a null form or any other status.
 */
#include "game/ads/UmpManagerz.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentService.h"

void UmpManagerz::registerMethods(ot::ClassInfo& cls) { cls.method("LoadConsentForm", &UmpManagerz::LoadConsentForm); }

ot::ConsentService& UmpManagerz::Service() { return ot::ConsentService::of(engine()); }

void UmpManagerz::start() {
    ot::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    if (TestBool) request.debugSettings = ot::ConsentDebugSettings{ot::DebugGeography::EEA, {kTestDeviceId}};
    // The callback holds a Ref instead of a bare this, because the answer may arrive after the
    // component is gone; get() then yields null and the answer is dropped.
    ot::Ref<UmpManagerz> self(this);
    Service().update(request, [self](std::optional<ot::FormError> error) {
        if (UmpManagerz* manager = self.get()) manager->OnConsentInfoUpdated(std::move(error));
    });
}

void UmpManagerz::OnConsentInfoUpdated(std::optional<ot::FormError> error) {
    if (error) {
        ot::Log::error(error->message);
        return;
    }
    if (Service().isConsentFormAvailable()) LoadConsentForm();
}

void UmpManagerz::LoadConsentForm() {
    ot::Ref<UmpManagerz> self(this);
    Service().loadForm([self](std::shared_ptr<ot::ConsentForm> form, std::optional<ot::FormError> error) {
        if (UmpManagerz* manager = self.get()) manager->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void UmpManagerz::OnLoadConsentForm(std::shared_ptr<ot::ConsentForm> consentForm, std::optional<ot::FormError> error) {
    if (error) {
        ot::Log::error(error->message);
        return;
    }
    // The member shares ownership of the form, keeping it alive after this callback returns and
    // while it is on screen.
    _consentForm = std::move(consentForm);
    // The status is read again for every loaded form, so a choice made in the previous one can end
    // the loop here.
    if (!_consentForm || Service().consentStatus() != ot::ConsentStatus::Required) return;
    ot::Ref<UmpManagerz> self(this);
    _consentForm->show([self](std::optional<ot::FormError> showError) {
        if (UmpManagerz* manager = self.get()) manager->OnShowForm(std::move(showError));
    });
}

void UmpManagerz::OnShowForm(std::optional<ot::FormError> error) {
    if (error) {
        ot::Log::error(error->message);
        return;
    }
    // A fresh form after each dismissal; it shows again while consent is still required.
    LoadConsentForm();
}
