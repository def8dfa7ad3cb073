#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "platform/consent/ConsentTypes.h"

namespace ot {
class ConsentForm;
class ConsentService;
}  // namespace ot

// At its scene's start, asks the consent service what consent is required and shows the consent form
// for as long as the status stays Required: every dismissal loads a fresh form. It tells nothing to the
// rest of the game; errors end the check with one error line.
class UmpManagerz : public ot::Component {
    OT_CLASS(UmpManagerz, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // Sent as the one test device id when TestBool is on.
    static inline const std::string kTestDeviceId = "SIMULATED-TEST-DEVICE";

    std::shared_ptr<ot::ConsentForm> _consentForm;
    // Test mode: the service treats this device as a test device inside the European Economic Area.
    bool TestBool = false;

    void OnConsentInfoUpdated(std::optional<ot::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ot::ConsentForm> consentForm, std::optional<ot::FormError> error);
    void OnShowForm(std::optional<ot::FormError> error);

protected:
    void start() override;

private:
    ot::ConsentService& Service();
};
